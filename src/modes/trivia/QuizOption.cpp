/*
 * Gives the chosen option the sound and the face of its verdict.
 */
#include "modes/trivia/QuizOption.h"

#include "core/device/AudioManager.h"

namespace vx {

void QuizOption::ShowVerdict(bool isRight) {
  AudioManager::PlaySound(isRight ? AudioManager::ins : AudioManager::fail);
  SetFace(isRight ? Look::Right : Look::Wrong);
}

}  // namespace vx
