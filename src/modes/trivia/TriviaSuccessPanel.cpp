/*
 * Celebrates a won round and moves the chest bar on by one win. Being shown joins the box's events
 * and starts OpenAnimCo, which resets the review and fills the bar. If the bar is full or a chest
 * is owed, GetCoinBox puts the chest in the review's place and the buttons stay hidden until
 * AddCoin has paid; the end of the box's animation then drains the bar. Otherwise the buttons
 * appear at once.
 */
#include "modes/trivia/TriviaSuccessPanel.h"

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "modes/trivia/TriviaModeCtrl.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/CoinPanel.h"
#include "shell/coins/OwedChest.h"
#include "shell/coins/RewardSlider.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr float kBarMovesAfter = 0.3f;
constexpr float kSaluteLingers = 4.75f;
constexpr float kChestAfter = 0.1f;
constexpr float kMakeWayTime = 0.3f;

}  // namespace

void TriviaSuccessPanel::OnShown() {
  BoxAnim::onBoxOpened.Join(*this, &TriviaSuccessPanel::AddCoin);
  BoxAnim::onAnimEnd.Join(*this, &TriviaSuccessPanel::ClearSlider);
  OpenAnim();
}

void TriviaSuccessPanel::OnHidden() {
  BoxAnim::onBoxOpened.Leave(*this);
  BoxAnim::onAnimEnd.Leave(*this);
  // A stop still pending from this showing could otherwise cut short the salute of the next one.
  CancelCall(&TriviaSuccessPanel::StopPartical);
}

void TriviaSuccessPanel::OpenAnim() {
  // Ends an opening still in progress, so that two never move the bar at once.
  StopRoutines();
  StartRoutine(&TriviaSuccessPanel::OpenAnimCo);
}

Routine TriviaSuccessPanel::OpenAnimCo() {
  ShowChoices(false);
  InitQA();
  salute->Play();
  AudioManager::PlaySound(AudioManager::levelclear);

  const int per = CostTest.GetBoxRewardPer();
  const int bonus = GameCommon::bonus();
  // The win just made is already in the count, so it is taken off again. With 5 wins to a chest, a
  // count of 5 moves the bar from 4/5 to 5/5, and a count of 6 from 0/5 to 1/5. The max keeps a
  // count of 0 from turning negative.
  const int before = std::max(bonus - 1, 0) % per;
  const auto share = [per](int count) { return static_cast<float>(count) / static_cast<float>(per); };
  rewardSlider->SetText(before, per);
  rewardSlider->InitProgress(share(before));
  co_await Seconds(kBarMovesAfter);

  CoinPanel::single->SetHighSorting();
  co_await rewardSlider->Fill(share(before + 1));
  rewardSlider->SetText(before + 1, per);
  CallAfter(kSaluteLingers, &TriviaSuccessPanel::StopPartical);
  // There is no way on past a chest that has yet to pay.
  if (before + 1 == per || OwedChest::IsOwed()) {
    // The debt is noted before the chest appears and settled in AddCoin, so a chest that was never
    // opened is offered again after a later win.
    OwedChest::Owe();
    StartRoutine(&TriviaSuccessPanel::GetCoinBox);
  } else {
    ShowChoices(true);
  }
}

void TriviaSuccessPanel::ShowChoices(bool shown) {
  nextbtn->SetActive(shown);
  homebtn->SetActive(shown);
}

void TriviaSuccessPanel::OnClickNext() {
  PanelManager::single->CloseTriviaSuccessPanel(kPopupTime, {*TriviaModeCtrl::single, &TriviaModeCtrl::InitTrivia});
  CoinPanel::single->SetNormalSorting();
  // AddQA only appends, so without this the next round's review would begin with these questions.
  ClearQA();
}

void TriviaSuccessPanel::OnClickHome() {
  CutAnim::single->LoadScene_Start();
  ClearQA();
}

void TriviaSuccessPanel::CloseSuccess(float t) { PanelManager::single->CloseTriviaSuccessPanel(t); }

// ---- The review

void TriviaSuccessPanel::ShowQA(int i) {
  // An empty list leaves the labels as they are.
  if (!QAList.empty()) std::tie(questionText->text, answerText->text) = QAList.at(i);
}

void TriviaSuccessPanel::TurnReview(int by) {
  const int count = static_cast<int>(QAList.size());
  // Adding the count keeps the left side from going negative: with 3 questions, one step left from
  // 0 gives (0 - 1 + 3) % 3 = 2, the last.
  if (count > 0) ShowQA(qaIndex = (qaIndex + by + count) % count);
}

// ---- The chest

Routine TriviaSuccessPanel::GetCoinBox() {
  co_await Seconds(kChestAfter);
  review->SetActive(false);
  boxAnim->ShowBox();
  co_await boxAnim->UntilItTakesTaps();
  chestPrompt->SetActive(true);
  while (!boxAnim->isopened) co_await NextFrame();
  chestPrompt->SetActive(false);
}

void TriviaSuccessPanel::AddCoin() {
  OwedChest::Paid();
  CoinPanel::single->AddCoin_New(CostTest.GetBoxRewardCount());
  ShowChoices(true);
  review->SetActive(true);
  // Starts out invisible so that the fade has its full way to go.
  review->opacity = 0;
  FadeGroupTo(review, 1, kMakeWayTime);
}

Routine TriviaSuccessPanel::SliderToZero() {
  // A chest owed from an earlier win leaves the wins made since on the bar.
  const int per = CostTest.GetBoxRewardPer();
  // With 5 wins to a chest, a count of 10 drains the bar to 0, while a count of 11 leaves 1/5.
  const int since = GameCommon::bonus() % per;
  co_await rewardSlider->Drain(static_cast<float>(since) / static_cast<float>(per));
  rewardSlider->SetText(since, per);
}

}  // namespace vx
