/*
 * Leads a round from its first question to one of two panels. Check and TimeUp end a question: a
 * right answer brings the next one, or the success panel after the last, and a miss brings the
 * fail panel. The helps feed into the same path, as ChooseAnswer answers for the player and
 * ChangeQuestion reads a new question under the same number. Each help asks its guard before
 * Charge, so a refused one costs nothing.
 */
#include "modes/trivia/TriviaModeCtrl.h"

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "modes/common/Clock.h"
#include "modes/common/FailTextAnim.h"
#include "modes/trivia/QuizItem.h"
#include "modes/trivia/TriviaOption.h"
#include "modes/trivia/TriviaSuccessPanel.h"
#include "services/ads/AdManager.h"
#include "services/ads/TimerScript.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"
#include "shell/widgets/ButtonColor.h"

namespace vx {
namespace {

constexpr int kQuestionTime = 60;
constexpr int kTestersQuestionTime = 30;
/// What the clock reads between two countdowns.
constexpr int kIdleFace = 30;
constexpr int kAdvertFreeLevels = 6;

constexpr float kClockStartsAfter = 0.1f;
constexpr float kVerdictTime = 0.25f;
constexpr float kTimeUpTime = 1;
constexpr float kSuccessPanelAfter = 0.5f;

/// For the right answers of a round, in turn.
const AudioClip* const kPraise[]{&AudioManager::good, &AudioManager::great, &AudioManager::excellent};

bool IsOfferWallUser() { return AdManager::_instance->adm->attributionStatus.isOfferWallUser(); }

/// Spends an item, or else the coins. When they are short, it opens the shop and gives false.
bool Charge(QuizItem item, int price) {
  // An item goes before coins. With none left and a price of 35, a player with 40 coins pays 35;
  // one with 30 pays nothing and gets the shop.
  if (StockOf(item) > 0) {
    AddStock(item, -1);
  } else if (GameCommon::totalCoin() >= price) {
    CoinPanel::single->SpendCoin(price);
  } else {
    PanelManager::single->OpenShopPanel();
    return false;
  }
  return true;
}

}  // namespace

int TriviaModeCtrl::limitTime() { return GameData::TestMode ? kTestersQuestionTime : kQuestionTime; }

void TriviaModeCtrl::InitTrivia() {
  answer_count = 1;
  ReadQuestion();
  // ReadQuestion leaves this flag alone, so a change stays spent for the whole round, even after
  // going on for an advert.
  wasChanged = false;
  resetbtn->SetNormal();
}

void TriviaModeCtrl::ReadQuestion() {
  QuizMode::ReadQuestion();
  // When a question is changed, its countdown is still running. It ends here, and the new question
  // gets its full time after 0.1 seconds.
  StopTimer();
  Clock::single->SetClock(kIdleFace);
  CallAfter(kClockStartsAfter, &TriviaModeCtrl::StartClock);
  deleteBtn->SetNormal();
}

bool TriviaModeCtrl::ClockRuns() const { return !PanelManager::single->activePanel; }

void TriviaModeCtrl::BackToHome() {
  // After a time-up the fail panel is on its way, and leaving is refused until its Close clears
  // the flag. The same holds before the first countdown starts.
  if (isTimeup) return;
  AudioManager::PlayClick();
  LeaveRun();
}

// ---- How a question ends

void TriviaModeCtrl::Check(OptionButton& option) {
  // Sets isWin, which decides the branch below and which the option reads afterwards for its sound
  // and face.
  Judge(option);
  StopTimer();
  clockTime->SetActive(false);
  isWin ? AnswerRight() : AnswerWrong();
}

void TriviaModeCtrl::AnswerRight() {
  successPanel->AddQA(question, answer());
  // Must come before the increment: questions 1 to 3 take entries 0 to 2, so a longer run would
  // need more clips.
  AudioManager::PlaySound(*kPraise[answer_count - 1]);
  ++answer_count;
  CallAfter(kVerdictTime, &TriviaModeCtrl::AfterAnswerRight);
}

void TriviaModeCtrl::AfterAnswerRight() {
  // The number has already moved on: after question 2 of 3 it is 3 and the round continues, after
  // question 3 it is 4 and the round is won.
  if (answer_count <= questNums) return ReadQuestion();
  // The win is counted before the panel opens, because the panel takes the count less one as the
  // bar's old state.
  GetBonus();
  Success();
}

void TriviaModeCtrl::AnswerWrong() {
  failText->SetIncorrect();
  failText->PlayAnim();
  AudioManager::PlaySound(AudioManager::triviaFail);
  StartRoutine(&TriviaModeCtrl::AfterAnswerWrong, kVerdictTime);
  SpanishDailyTest.Report_Wrong(QuestionNumber());
  PortugueseDailyTest.Report_Wrong(QuestionNumber());
}

void TriviaModeCtrl::TimeUp() {
  // Set before the base method, which plays the animation of this text.
  failText->SetTimeUp();
  QuizMode::TimeUp();
  OptionsList->Reveal(answer());
  AudioManager::PlaySound(AudioManager::fail);
  StartRoutine(&TriviaModeCtrl::AfterAnswerWrong, kTimeUpTime);
}

// ---- How a round ends. Both panels wait for an open shop to close, since they would be refused over it.

Routine TriviaModeCtrl::AfterAnswerWrong(float delay) {
  co_await Seconds(delay);
  while (PanelManager::single->activePanel) co_await NextFrame();
  PanelManager::single->OpenFailPanel();
}

void TriviaModeCtrl::GetBonus() { MPlayerPrefs::AddInt(PlayerKeyManager::BONUS_COUNT, 1); }

void TriviaModeCtrl::Success() { StartRoutine(&TriviaModeCtrl::EndPanelIn, kSuccessPanelAfter); }

Routine TriviaModeCtrl::EndPanelIn(float delay) {
  co_await Seconds(delay);
  while (PanelManager::single->activePanel) co_await NextFrame();
  ShowInterAd();
  PanelManager::single->OpenTriviaSuccessPanel();
}

bool TriviaModeCtrl::hasInterAd() { return IsOfferWallUser() || TimerScript::hasInterAd; }

void TriviaModeCtrl::ShowInterAd() {
  AdManager& adverts = *AdManager::_instance;
  // Up to level 6 there is no advert, except for offer wall users.
  if (!IsOfferWallUser() && GameData::level() <= kAdvertFreeLevels) return;
  if (!hasInterAd() && adverts.InterAdFirstShow) return;
  if (!adverts.ReportInterAdReadiness()) return;
  // Reached only when every check has passed, so a skipped advert does not restart the timer.
  TimerScript::_instance->ResetTimer();
  adverts.ShowInterAd();
}

// ---- The helps

void TriviaModeCtrl::RemoveTwoOption(int price) {
  if (!MayRemove() || !Charge(QuizItem::RemoveTwo, price)) return;
  deleteBtn->SetGrey();
  RemoveWrongOptions();
}

void TriviaModeCtrl::ChooseAnswer(int price) {
  if (!MayChoose() || !Charge(QuizItem::TriviaRight, price)) return;
  // Takes the same path as a tap, so the question counts as answered right and the round moves on.
  // chooseRight then holds until the next ReadQuestion clears it.
  RevealAnswer<TriviaOption>().OnClickOption();
  chooseRight = true;
}

void TriviaModeCtrl::ChangeQuestion(int price) {
  if (!MayChange(wasChanged) || !Charge(QuizItem::Change, price)) return;
  ReadQuestion();
  wasChanged = true;
  resetbtn->SetGrey();
  AudioManager::PlayClick();
}

}  // namespace vx
