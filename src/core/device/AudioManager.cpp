/*
 * Puts sound effects and music under two stored preferences and passes what they allow to the
 * stage's audio. The switches are read from the preferences at each call, so there is no second
 * copy to keep in step.
 */
#include "core/device/AudioManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engine/scene/Stage.h"
#include "platform/Log.h"

namespace vx {
namespace {

/// 1 and 0 trade places. The difference is taken in a wider type, since a damaged switch may hold the least int.
int Flipped(int state) {
  // 1 gives 0 and 0 gives 1. The least int, -2147483648, would give 2147483649 and is cut to
  // 2147483647.
  return static_cast<int>(std::min<std::int64_t>(std::abs(std::int64_t{state} - 1), std::numeric_limits<int>::max()));
}

}  // namespace

bool AudioManager::IsSoundOn() { return MPlayerPrefs::GetInt(PlayerKeyManager::sound) != 0; }

void AudioManager::SwitchSound() {
  // A switch never stored counts as on, so the first flip turns the sound off.
  const int state = Flipped(MPlayerPrefs::GetOrCreateInt(PlayerKeyManager::sound, 1));
  MPlayerPrefs::SetInt(PlayerKeyManager::sound, state);
  Log::Info("sound : {}", state);
}

void AudioManager::PlaySound(const AudioClip& clip) {
  if (IsSoundOn()) Stage::Get().audio.PlayOnce(clip);
}

bool AudioManager::IsMusicOn() { return MPlayerPrefs::GetBool(PlayerKeyManager::music); }

void AudioManager::SwitchMusic() {
  // Taken before the flip, because IsMusicOn reads the stored value and answers for the new state
  // afterwards.
  const bool wasOn = IsMusicOn();
  MPlayerPrefs::SetInt(PlayerKeyManager::music, Flipped(MPlayerPrefs::GetInt(PlayerKeyManager::music)));
  if (wasOn) {
    Log::Info("stop bgm");
    StopMusic();
  } else if (IsMusicOn()) {
    Log::Info("play bgm");
    PlayMusic();
  }
}

bool AudioManager::IsMusicPlaying() { return Stage::Get().audio.IsMusicPlaying(); }

void AudioManager::PlayMusic() {
  if (IsMusicOn() && !IsMusicPlaying()) Stage::Get().audio.PlayMusic(bgm);
}

void AudioManager::StopMusic() { Stage::Get().audio.StopMusic(); }

}  // namespace vx
