/*
 * Plays a run of riddles against the clock. InitGame starts the countdown and deals the first
 * riddle; each solved one scores and brings the next after a short delay. The third point and the
 * end of the countdown both lead to End, which acts once, stores the best score and presents the
 * result. Until the countdown starts and after it ends, isTimeup blocks play.
 */
#include "modes/daily/word/DailyGameCtrl.h"

#include <fmt/core.h>

#include "core/language/LanguageService.h"
#include "core/saves/SaveClass.h"
#include "core/state/GameData.h"
#include "modes/daily/DailyHistory.h"
#include "modes/daily/DailyReports.h"
#include "modes/daily/EndPanel.h"
#include "riddle/board/ValueParent.h"
#include "services/ads/AdManager.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr int kRunSeconds = 120;
constexpr int kTestRunSeconds = 30;
constexpr float kNextRiddleDelay = 1;
constexpr float kBannerTime = 1.2f;
constexpr float kResultDelay = 0.7f;

}  // namespace

// ---- Dealing

void DailyGameCtrl::OnCreated() {
  LetterMode::OnCreated();
  single = this;
}

void DailyGameCtrl::OnStarted() {
  LetterMode::OnStarted();
  failText->Reset();
  StartRoutine(&DailyGameCtrl::InitGame);
}

Routine DailyGameCtrl::InitGame() {
  SaveClass::ReleaseSaveObject();
  DailyHistory::SpendFreeRun();
  co_await EndOfFrame();
  ResetLayoutScale();
  // The clock owns the countdown, since this controller's routines end with each riddle.
  clockTime->StartRoutine(Timer());
  DealNextLevel();
  onResetLevel.Raise();
}

void DailyGameCtrl::DealNextLevel() {
  adbtn->SetActive(AdManager::_instance && AdManager::_instance->rewardedAdIsLoaded());
  // Shows the riddle being played, not the points: with one solved it reads "2 / 3".
  progress_text->text = fmt::format("{} / {}", point_count + 1, targetprogress);
  level = GameData::dailyIndex();
  const std::optional<DailyQuestion> riddle = GameData::GetDailyQuestion(level);
  // With no riddle left only the notice appears, and the stored index stays, so riddles added
  // later begin at this one.
  if (!riddle) return questionText->InitQuestionNTip(LanguageService::GetStringByKey("ComingSoon"));

  // The index moves on when a riddle is dealt, not when it is solved, so one left unsolved is not
  // dealt again next time.
  GameData::SetDailyIndex(level + 1);
  questionID = riddle->id;
  answer = riddle->answer;
  key = riddle->key;
  questionText->InitQuestionNTip(riddle->question);
  DealBoard(answer);
}

// ---- Playing

void DailyGameCtrl::TakeInto(int from, const std::string& value) {
  // After time is up the value still goes onto the board, but no longer through LetterMode.
  if (!isTimeup) return LetterMode::TakeInto(from, value);
  ValueParent::single->TakeInto(from, value);
  ValueParent::single->ResetNowbtn();
}

void DailyGameCtrl::TakeOut(int from) { KeyParent::single->TakeOut(from, 0); }

void DailyGameCtrl::onClickPass(int itemNums) {
  if (!isTimeup) LetterMode::onClickPass(itemNums);
}

void DailyGameCtrl::SkipThisLevel() {
  // Time may have run out behind the confirmation.
  if (!isTimeup) LetterMode::SkipThisLevel();
}

void DailyGameCtrl::OnAnswerRight(bool /*isgetbonus*/, bool /*skip*/, float /*delay*/) {
  DailyReports::Report_QuestionDone(questionID);
  // The third point ends the run at once, without scheduling another riddle.
  if (++point_count == targetprogress) return End();
  CallAfter(kNextRiddleDelay, &DailyGameCtrl::NextRiddle);
}

void DailyGameCtrl::NextRiddle() {
  // Time can run out during the delay before this call. Without the check a new riddle would be
  // dealt behind the result.
  if (isTimeup || ended_) return;
  bravo->BravoAnim();
  ResetLevel();
}

void DailyGameCtrl::MoveOn() {
  pull();
  NextRiddle();
}

void DailyGameCtrl::BackToHome() {
  if (isTimeup) return;
  DailyReports::Report_QuestionQuit(questionID);
  LetterMode::BackToHome();
}

// ---- The countdown and the end of the run

Routine DailyGameCtrl::Timer() {
  // Play opens here, since the flag is true from construction on.
  isTimeup = false;
  // A solved board holds the clock until the next riddle is dealt.
  co_await clockTime->CountDown(GameData::TestMode ? kTestRunSeconds : kRunSeconds,
                                [this] { return !timePause && !IsDecided() && !IsChangingLevel(); });
  while (PanelManager::single->activePanel) co_await NextFrame();
  // An open panel holds this back, and isTimeup stays false until it is closed.
  TimeUp();
}

void DailyGameCtrl::TimeUp() {
  // Set first, so that moves are refused while the banner plays. The result follows after 1.2
  // seconds for the banner and 0.7 in End.
  isTimeup = true;
  DailyReports::Report_QuestionTimeUp(questionID);
  failText->PlayAnim();
  CallAfter(kBannerTime, &DailyGameCtrl::End);
}

void DailyGameCtrl::End() {
  // A skip that was under way when time ran out may have solved the last riddle.
  if (std::exchange(ended_, true)) return;
  DailyHistory::KeepBest(point_count);
  StartRoutine(&DailyGameCtrl::EndPanelIn, kResultDelay);
}

Routine DailyGameCtrl::EndPanelIn(float delay) {
  co_await Seconds(delay);
  co_await EndPanel::Present(point_count);
}

}  // namespace vx
