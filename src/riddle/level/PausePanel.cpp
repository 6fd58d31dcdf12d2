/*
 * Hands the pause popup's actions to the live letter mode, which has to exist whenever one is
 * called.
 */
#include "riddle/level/PausePanel.h"

#include "riddle/level/LetterMode.h"

namespace vx {

void PausePanel::ClosePanel() {
  AudioManager::PlayClick();
  LetterMode::Live()->ClosePausePanel();
}

void PausePanel::LoadPackage() { LetterMode::Live()->LoadPackage(); }

void PausePanel::BackToHome() { LetterMode::Live()->BackToHome(); }

}  // namespace vx
