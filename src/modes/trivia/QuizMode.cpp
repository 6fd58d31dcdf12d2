/*
 * Carries one question at a time from the list to its verdict. ReadQuestion takes a row, deals its
 * options and has them grow in; only then does isStart let answers and helps through. Judge or
 * TimeUp then sets isAnswered, which closes the question to both. The countdown is a routine of
 * its own that does not look at isAnswered, so whoever settles a question has to stop it.
 */
#include "modes/trivia/QuizMode.h"

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "core/language/LanguageText.h"
#include "modes/common/Clock.h"
#include "modes/common/FailTextAnim.h"
#include "modes/trivia/QuizFeedback.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Strings.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

/// Long enough to be read in the home scene.
constexpr float kComingSoonTime = 4;

bool Requires(bool condition, const char* refusal) {
  if (!condition) Log::Info("{}", refusal);
  return condition;
}

}  // namespace

void QuizMode::OnCreated() {
  current = this;
  LoadCategoryDic();
  failText->Reset();
}

void QuizMode::OnStarted() {
  UnlockRemindTest.Report_FirstEnter("Daily");
  // An empty list never reaches Begin, which counts on having a question to take.
  CategoryDic.rows.empty() ? StartRoutine(&QuizMode::LeaveForLackOfQuestions) : Begin();
}

Routine QuizMode::LeaveForLackOfQuestions() {
  HintObject& notice = *comingSoon;
  notice.object().KeepAcrossScenes();
  notice.object().layer = 1;
  notice.Show(kComingSoonTime);
  // The call is made on the notice and captures nothing else, so it does not depend on this mode.
  // It comes after 2 * 4 = 8 seconds.
  notice.CallAfter(2 * kComingSoonTime, [&notice] { notice.object().Destroy(); });
  while (CutAnim::single->IsChanging()) co_await NextFrame();
  CutAnim::single->LoadScene_Start();
}

// ---- The question

void QuizMode::ReadQuestion() {
  const QuizQuestion& row = CategoryDic.Take();
  questionID = row.id;
  question = row.text;
  options = row.answers;
  // Has to run before the texts go on screen. It may change options[0] as well, because answer()
  // is read from there afterwards.
  PrepareTexts();

  questionJindu->text = fmt::format("{} / {}", answer_count, questNums);
  progressBar->SetActive(true);
  LanguageText::ShowQuestion(*QuestionText, question);
  feedback->ShowQuestion(answer_count, questNums);
  // The right answer comes first in `options`, so it is dealt even when fewer than four are in
  // use.
  OptionsList->Deal(std::span(options).first(optionsNum));
  chooseRight = wasRemove = isWin = isAnswered = isStart = false;
  CallAfter(0, &QuizMode::ShowOption);
}

void QuizMode::ShowOption() {
  OptionsList->GrowIn(optionsNum - 1, [this] { isStart = true; });
}

int QuizMode::QuestionNumber() const { return strings::ToInt(questionID).value_or(0); }

void QuizMode::Judge(OptionButton& option) {
  isAnswered = true;
  isWin = isOptionRight(option);
  if (isWin) {
    OptionsList->ShowOnly(option);
    feedback->ShowRight(option.object());
  } else {
    // The chosen option gets its scale after Reveal, so that it stays in view beside the right
    // one.
    OptionsList->Reveal(answer());
    option.object().SetScale(1);
    feedback->ShowWrong();
  }
}

// ---- The countdown

void QuizMode::StartTimer(int seconds) {
  // Without this, an earlier countdown could go on beside the new one and end the question too
  // soon.
  StopTimer();
  StartRoutine(&QuizMode::Timer, seconds);
}

Routine QuizMode::Timer(int seconds) {
  isTimeup = false;
  clockTime->SetActive(true);
  co_await Clock::single->CountDown(seconds, [this] { return !timePause && ClockRuns(); });
  while (PanelManager::single->activePanel) co_await NextFrame();
  // A popup that is open when the count ends holds the time-up back until it has closed.
  TimeUp();
}

void QuizMode::LeaveRun() {
  // The cover takes a moment to close, and nothing of the run may follow the player behind it: no time-up, no next
  // question, no result and no advert.
  StopRoutines();
  CancelCalls();
  CutAnim::single->LoadScene_Start();
}

void QuizMode::TimeUp() {
  // A question that already has an answer keeps its verdict.
  if (!isAnswered) feedback->ShowWrong();
  isTimeup = isAnswered = true;
  failText->PlayAnim();
}

// ---- The helps

bool QuizMode::MayRemove() const { return Requires(isStart, "not start until") && !wasRemove && !isAnswered; }

// Passes false because chooseRight is tested first, and that refusal is not logged.
bool QuizMode::MayChoose() const { return !chooseRight && MayChange(false); }

bool QuizMode::MayChange(bool isSpent) const {
  // Stops at the first condition that fails, so at most one reason is logged.
  return Requires(isStart, "not start until") && Requires(!isSpent, "has used") && Requires(!isAnswered, "is answered");
}

void QuizMode::RemoveWrongOptions() {
  wasRemove = true;
  // A copy of the list, so that erasing from it leaves the group's own buttons in place. Of 4
  // options 3 are wrong; the one at `kept` stays at scale 1 and the others go to 0.
  std::vector wrong(OptionsList->buttons.begin(), OptionsList->buttons.begin() + optionsNum);
  std::erase_if(wrong, [this](const Ref<OptionButton>& option) { return isOptionRight(*option); });
  const int kept = Platform::Get().random.Int(0, static_cast<int>(wrong.size()));
  for (int i = 0; i < std::ssize(wrong); ++i) wrong[i]->object().SetScale(i == kept ? 1 : 0);
}

OptionButton& QuizMode::RevealRightOption() {
  OptionsList->Reveal(answer());
  // The result is used without a check, so a button must carry answer(), as it does once the
  // question is dealt.
  return **std::ranges::find_if(OptionsList->buttons, [this](const auto& option) { return isOptionRight(*option); });
}

}  // namespace vx
