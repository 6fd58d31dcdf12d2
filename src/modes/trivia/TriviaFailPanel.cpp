/*
 * Offers two ways on after a miss: a rewarded advert, whose payout runs Relife_New and brings
 * another question, or GiveUp, which takes the options away. The first of these two to run sets
 * isclicked and shuts out the other until the panel is shown again.
 */
#include "modes/trivia/TriviaFailPanel.h"

#include "core/device/AudioManager.h"
#include "core/language/LanguageService.h"
#include "modes/trivia/TriviaModeCtrl.h"
#include "services/ads/AdManager.h"
#include "shell/popups/PanelManager.h"
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

constexpr float kNoticeTime = 1;

}  // namespace

void TriviaFailPanel::OnShown() {
  isclicked = false;
  RewardTable::OnPayout(RewardId::TriviaContinue, *this, &TriviaFailPanel::Relife_New);
}

void TriviaFailPanel::WatchADToContinue() {
  if (isclicked) return;
  AdManager& adverts = *AdManager::_instance;
  // isclicked stays false here, so the player can still try again or give up when no reward comes.
  if (adverts.rewardedAdIsLoaded()) return adverts.UserChoseToWatchAd(RewardId::TriviaContinue);
  hintObject->SetText(LanguageService::GetStringByKey("ADNOTLAOD"));
  hintObject->Show(kNoticeTime);
}

void TriviaFailPanel::Relife_New() {
  if (std::exchange(isclicked, true)) return;
  AudioManager::PlayClick();
  TriviaModeCtrl::single->ReadQuestion();
  TriviaModeCtrl::single->SetTimeContinue();
  Close();
}

void TriviaFailPanel::GiveUp() {
  if (std::exchange(isclicked, true)) return;
  Close();
  AudioManager::PlayClick();
  TriviaModeCtrl::single->Reset();
  Buttons->SetActive(true);
  TriviaModeCtrl::single->ShowInterAd();
}

void TriviaFailPanel::Close() {
  // BackToHome refuses while isTimeup is set, so this lets the player leave again.
  TriviaModeCtrl::single->isTimeup = false;
  PanelManager::single->CloseFailPanel();
}

}  // namespace vx
