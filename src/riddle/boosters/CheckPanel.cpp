/*
 * Sends both answers through `Answer`, which closes the popup and passes on what is to follow: the
 * skip after a yes, nothing after a no.
 */
#include "riddle/boosters/CheckPanel.h"

#include "core/device/AudioManager.h"
#include "core/language/LanguageService.h"
#include "platform/Strings.h"
#include "riddle/boosters/Booster.h"
#include "riddle/level/LetterMode.h"
#include "shell/popups/PanelManager.h"

namespace vx {

void CheckPanel::OnShown() {
  const bool isFree = LetterMode::Live()->IsFree();
  // Both texts are given the price, whichever is chosen.
  txt->text = strings::Filled(LanguageService::GetStringByKey(isFree ? "ItemCheck_long" : "ItemCheck_short"),
                              {std::to_string(PriceOf(Booster::Skip))});
}

void CheckPanel::CheckTrue() { Answer({*this, &CheckPanel::true_callback}); }

void CheckPanel::true_callback() { LiveMode::current->SkipThisLevel(); }

void CheckPanel::Close() { Answer({}); }

void CheckPanel::Answer(const Callback& then) {
  // Keeps a second tap from starting another close with a skip of its own.
  if (!PanelManager::single->IsOpen(PopupId::Check)) return;
  AudioManager::PlayClick();
  PanelManager::single->CloseCheckPanel(kPopupTime, then);
}

}  // namespace vx
