// One music loop and any number of overlapping clips. Without a sound device everything is silent but works alike.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace vx {

class Resources;

/// The resource path of a sound.
using AudioClip = std::string;

class Audio {
 public:
  explicit Audio(const Resources& resources);
  ~Audio();

  /// Starts using the machine's sound device, if there is one, and the music asked for before.
  void OpenDevice();

  /// Overlaps what plays already, unless the clip itself still rings a few times over.
  void PlayOnce(const AudioClip& clip);
  void PlayMusic(const AudioClip& clip);
  void StopMusic();
  bool IsMusicPlaying() const { return !music_.empty(); }

  /// Raised for every clip played once, audible or not.
  Event<const AudioClip&> onPlayed;

 private:
  class Mixer;

  const Resources& resources_;
  std::unique_ptr<Mixer> mixer_;
  AudioClip music_;  ///< the loop that plays, or would with a device; empty once stopped
};

}  // namespace vx
