/*
 * Plays the spoken clip for a grade, indexed by the enum's value, so kVoices must keep Grade's
 * order.
 */
#include "riddle/level/Grade.h"

#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"

namespace vx {

void PlayVoice(Grade grade) {
  constexpr const AudioClip* kVoices[]{&AudioManager::excellent, &AudioManager::great, &AudioManager::good};
  if (GameCommon::language() == "English") AudioManager::PlaySound(*kVoices[static_cast<int>(grade)]);
}

}  // namespace vx
