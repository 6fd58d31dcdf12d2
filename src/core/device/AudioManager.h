// Plays the sound effects and the music under the player's two switches.
#pragma once

#include "engine/Audio.h"
#include "engine/scene/Component.h"

namespace vx {

class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> single;

  static inline const AudioClip bgm = "Sounds/bgm";                    ///< the background music
  static inline const AudioClip playbtnclick = "Sounds/playbtnclick";  ///< entering a mode
  static inline const AudioClip click = "Sounds/click";
  static inline const AudioClip ins = "Sounds/ins";    ///< a letter goes into a slot
  static inline const AudioClip outs = "Sounds/outs";  ///< and back out
  static inline const AudioClip hint = "Sounds/hint";
  static inline const AudioClip fail = "Sounds/fail";
  static inline const AudioClip triviafail = "Sounds/triviafail";
  static inline const AudioClip triviaFail = triviafail;
  static inline const AudioClip clarm = "Sounds/clarm";  ///< the countdown's alarm
  static inline const AudioClip speciallevel = "Sounds/speciallevel";
  static inline const AudioClip levelclear = "Sounds/levelclear";
  static inline const AudioClip good = "Sounds/good";
  static inline const AudioClip great = "Sounds/great";
  static inline const AudioClip excellent = "Sounds/excellent";
  static inline const AudioClip getcoin = "Sounds/getcoin";
  static inline const AudioClip boxopen = "Sounds/boxopen";

  static bool IsSoundOn();
  static void SwitchSound();
  static void PlaySound(const AudioClip& clip);
  static void PlayClick() { PlaySound(click); }

  static bool IsMusicOn();
  static void SwitchMusic();
  static bool IsMusicPlaying();
  /// Starts the music, unless it is switched off or playing already.
  static void PlayMusic();
  static void StopMusic();

 private:
  void OnCreated() override { BecomeRunLong(single); }
};

}  // namespace vx
