// A button that switches the sound or the music, and shows the state by a mark or by its own picture.
#pragma once

#include <array>

#include "core/device/AudioManager.h"
#include "core/state/PlayerKeyManager.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace vx {

class AudioSwitch : public Component {
 public:
  struct Flag {
    const char* key;
    void (*flip)();
  };
  static constexpr Flag kSound{PlayerKeyManager::sound, AudioManager::SwitchSound};
  static constexpr Flag kMusic{PlayerKeyManager::music, AudioManager::SwitchMusic};

 protected:
  explicit AudioSwitch(Flag flag) : flag_(flag) {}
  virtual void ShowState(bool on) = 0;

 private:
  void OnShown() override { Refresh(); }
  void OnPointerClick() override;
  void Refresh();

  Flag flag_;
};

class MarkSwitch : public AudioSwitch {
 public:
  Ref<Object> gou;  ///< pinyin for "tick": the mark, shown while the switch is off

 protected:
  using AudioSwitch::AudioSwitch;
  void ShowState(bool on) override { gou->SetActive(!on); }
};

class SpriteSwitch : public AudioSwitch {
 public:
  std::array<Sprite, 2> sprites;  ///< off, on

 protected:
  using AudioSwitch::AudioSwitch;
  void ShowState(bool on) override;
};

struct SettingSFXbtn : MarkSwitch {
  SettingSFXbtn() : MarkSwitch(kSound) {}
};

struct SettingMusicBtn : MarkSwitch {
  SettingMusicBtn() : MarkSwitch(kMusic) {}
};

struct MusicBtn : SpriteSwitch {
  MusicBtn() : SpriteSwitch(kMusic) {}
};

/// Also a little larger while it is on.
struct SoundBtn : SpriteSwitch {
  SoundBtn() : SpriteSwitch(kSound) {}
  void ShowState(bool on) override;
};

}  // namespace vx
