/*
 * Shows the phrase entrance to English players alone and answers when it opens and whether a level
 * is left.
 */
#include "modes/picture/PhraseBtn.h"

#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "riddle/level/MainPass.h"
#include "shell/transition/CutAnim.h"

namespace vx {

void PhraseBtn::OnCreated() {
  single = this;
  cell().BringToFront();
  object().SetActive(GameData::lang() == "English");
}

int PhraseBtn::UnlockLevel() const { return MainPass::kPhraseOpensAfter; }

// The last phrase counts: of 50, a stored level of 50 is left, 51 is not.
bool PhraseBtn::HasLevelLeft() const { return GameData::phraseLevel() <= GameData::GetPhraseCount(); }

void PhraseBtn::Enter() {
  CutAnim::single->LoadScene_Phrase();
  AudioManager::PlaySound(AudioManager::playbtnclick);
}

}  // namespace vx
