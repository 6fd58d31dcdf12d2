/*
 * Runs the daily quiz in one of two forms, chosen by hasAllowance_. StartRun sets the counters and
 * puts up the first question. Check judges an option, moves the counters on and schedules
 * AfterAnswer, which reads the next question or ends the run. The challenge ends in the result
 * panel, also when its clock runs out, while the allowance ends in a notice with ways to play on.
 * The allowance's position is stored after each answer, so that coming back on the same day
 * resumes it.
 */
#include "modes/daily/quiz/TriviaControl.h"

#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/language/ArabicText.h"
#include "core/language/LanguageService.h"
#include "core/language/LanguageText.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "modes/common/Clock.h"
#include "modes/daily/EndPanel.h"
#include "modes/daily/calendar/DailyChallenge.h"
#include "modes/daily/missions/DailyMission.h"
#include "modes/daily/quiz/Option.h"
#include "modes/trivia/QuizItem.h"
#include "platform/Platform.h"
#include "services/ads/ADloading.h"
#include "services/ads/AdManager.h"
#include "services/ads/TimerScript.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr const char* kTestProgressKey = "DailyTriviaJindu_Test";
constexpr int kChallengeQuestions = 3;
constexpr int kChallengeOptions = 3;

constexpr float kGivenAnswerTime = 1.5f;
constexpr float kEndPanelAfter = 0.5f;

// The date is part of both keys below, so a new day finds nothing stored and begins with a full
// allowance.
std::string Today() { return Platform::Get().time.Now().Format("yyyy/MM/dd"); }
std::string CountKey() { return "FreeChallenge_AnswerCount:" + Today(); }
std::string AllowanceKey() { return "FreeChallenge_QuestionNumber:" + Today(); }

/// Returns whether one was loaded.
bool TryInterstitial() {
  if (!AdManager::_instance->ReportInterAdReadiness()) return false;
  FlurryMsg::OnFullAdsOpen("DailyChallenge");
  AdManager::_instance->ShowInterAd();
  return true;
}

// The helps call this last, after their own check has let them through, so a refused help costs
// nothing.
void Spend(QuizItem item) {
  AddStock(item, -1);
  AudioManager::PlayClick();
}

}  // namespace

bool TriviaControl::isTestMode() { return DailyQuizTest.Is(DailyQuizTest.DailyQuiz); }

int TriviaControl::jinduTest() {
  return MPlayerPrefs::HasKey(kTestProgressKey) ? MPlayerPrefs::GetInt(kTestProgressKey) : 1;
}

TriviaControl::DayGameData TriviaControl::GetDayGameData() {
  // SetDayGameData writes both keys together, so finding one is enough to read both.
  if (!MPlayerPrefs::HasKey(CountKey())) return {1, kDayQuestions};
  return {MPlayerPrefs::GetInt(CountKey()), MPlayerPrefs::GetInt(AllowanceKey())};
}

void TriviaControl::SetDayGameData(int count, int questNums) {
  MPlayerPrefs::SetInt(CountKey(), count);
  MPlayerPrefs::SetInt(AllowanceKey(), questNums);
}

// ---- Starting a run

void TriviaControl::Begin() {
  RewardTable::OnPayout(RewardId::QuizTryAgain, *this, &TriviaControl::TryAgain_AdReward);
  // The challenge shows three options, so the last button is hidden below.
  if (!hasAllowance_) optionsNum = kChallengeOptions;
  OptionsList->buttons.back()->object().SetActive(hasAllowance_);
  Clock::single->object().SetActive(!hasAllowance_);
  InitTrivia();
}

// The allowance resumes at its stored question. The challenge starts at question 1 of 3.
void TriviaControl::InitTrivia() { StartRun(hasAllowance_ ? GetDayGameData() : DayGameData{1, kChallengeQuestions}); }

void TriviaControl::InitTrivia(int questNum) { StartRun({1, questNum}); }

void TriviaControl::StartRun(DayGameData from) {
  answer_count = from.count;
  questNums = from.questNums;
  point_count = 0;
  // Stored before the first question, so a fresh allowance from an advert or a purchase is kept
  // even if the player leaves at once.
  hasAllowance_ ? SetDayGameData(answer_count, questNums) : DailyChallenge::SpendFreeRun();
  // The count is the number of the next question: 15 of 15 still leaves one to ask, 16 of 15
  // leaves none.
  if (answer_count > questNums) return End_Test();
  failBtn->SetActive(false);
  itemParent->SetActive(hasAllowance_);
  ReadQuestion();
  StartClock();
}

// The question label wraps at the width it has, where its language allows a break.
void TriviaControl::PrepareTexts() {
  // Shaping replaces the texts themselves, so it must run once for each question read.
  if (!IsArabic()) return;
  QuestionText->style.align = Align::Right;
  question = ShapeArabic(question, VowelMarks::Hidden);
  for (std::string& option : options) option = ShapeArabic(option);
}

void TriviaControl::StartClock() {
  if (!hasAllowance_) StartTimer(limitTime);
}

void TriviaControl::TryAgain_15() {
  if (AdManager::_instance->rewardedAdIsLoaded()) {
    AdManager::_instance->UserChoseToWatchAd(RewardId::QuizTryAgain);
  } else {
    // This same method is handed on as the callback, so the load check is made again when it is
    // called.
    ADloading::single->WaitingForRewardAD(*this, &TriviaControl::TryAgain_15);
  }
}

void TriviaControl::TryAgain_5() {
  // Exactly the price is enough. With less, the shop opens and neither coins nor the run change.
  if (GameCommon::totalCoin() < kBoughtPrice) return PanelManager::single->OpenShopPanel();
  CoinPanel::single->SpendCoin(kBoughtPrice);
  InitTrivia(kBoughtQuestions);
}

// ---- Answering

void TriviaControl::Check(OptionButton& option, float delay) {
  // The verdict has to stand before isWin is read below.
  Judge(option);
  DailyMission::AddAnsweredCount();
  ++answer_count;
  // Both branches only schedule the next step, so the lines below run while the verdict is still
  // showing.
  isWin ? AnswerRight(delay) : AnswerWrong();
  // Comes after the answered and the correct counts have moved, so both are up to date for the
  // mission rows.
  DailyMission::single->InitItems();
  // Stored before the delay, so leaving during the verdict does not bring the answered question
  // back.
  SetDayGameData(answer_count, questNums);
  // The order matters: the advert is tried only when the first two conditions hold, and the timer
  // restarts only if one was shown.
  if (hasAllowance_ && TimerScript::hasInterAd && TryInterstitial()) TimerScript::_instance->ResetTimer();
}

void TriviaControl::AnswerRight(float delay) {
  DailyMission::AddCorrectCount();
  DailyChallenge::Report_QuestionDone(questionID);
  ++point_count;
  CallAfter(delay, &TriviaControl::AfterAnswer);
}

void TriviaControl::AnswerWrong() { CallAfter(kVerdictTime, &TriviaControl::AfterAnswer); }

// The count has already moved on: after the third answer of three it is 4, and the run ends.
void TriviaControl::AfterAnswer() { answer_count <= questNums ? ReadQuestion() : End(); }

void TriviaControl::RemoveTwoOption() {
  if (!MayRemove()) return;
  RemoveWrongOptions();
  Spend(QuizItem::RemoveTwo);
}

void TriviaControl::ChooseAnswer() {
  if (!MayChoose()) return;
  // Takes the same path as a tapped option, so the answer scores and counts for the missions, but
  // it stays for 1.5 seconds instead of 0.55.
  RevealAnswer<Option>().OnClickOption(kGivenAnswerTime);
  chooseRight = true;
  Spend(QuizItem::DailyRight);
}

void TriviaControl::ChangeQuestion() {
  if (!MayChange(false)) return;
  // The answer count is untouched, so the new question takes the number of the old one.
  ReadQuestion();
  Spend(QuizItem::Change);
}

// ---- Ending a run

void TriviaControl::TimeUp() {
  // Else an answer just before this would end the run a second time, or put up a question behind the result.
  CancelCall(&TriviaControl::AfterAnswer);
  QuizMode::TimeUp();
  DailyChallenge::Report_QuestionTimeUp(questionID);
  SpanishDailyTest.Report_Timeup(QuestionNumber());
  PortugueseDailyTest.Report_Timeup(QuestionNumber());
  CallAfter(0, &TriviaControl::End);
}

void TriviaControl::End() {
  if (hasAllowance_) return End_Test();
  StopTimer();
  TryInterstitial();
  // Only the challenge gets this far, so an allowance run leaves no best score here.
  DailyChallenge::KeepBest(point_count);
  StartRoutine(&TriviaControl::EndPanelIn, kEndPanelAfter);
}

Routine TriviaControl::EndPanelIn(float delay) {
  co_await Seconds(delay);
  co_await EndPanel::Present(point_count);
}

// Reached from End, and straight from StartRun when the day's questions were already used up. The
// question label carries the notice, and StartRun hides the buttons again when play goes on.
void TriviaControl::End_Test() {
  failBtn->SetActive(true);
  progressBar->SetActive(false);
  LanguageText::ShowQuestion(*QuestionText, LanguageService::GetStringByKey("Text_DailyQuiz_PlayPlayLimit"));
  Reset();
  itemParent->SetActive(false);
}

void TriviaControl::BackToHome() {
  // Once time is up the end of the run is already scheduled, so leaving is refused until the
  // result comes.
  if (!hasAllowance_ && isTimeup) return;
  AudioManager::PlayClick();
  if (!hasAllowance_) DailyChallenge::Report_QuestionQuit(questionID);
  LeaveRun();
}

}  // namespace vx
