/*
 * Runs a multiple-choice level from the deal to the success panel. Options report a tap to
 * `Check`, which either leaves the right one standing and passes after a short delay, or counts a
 * mistake and passes as failed once no grade is left. Both ways meet in `Pass`, which fills the
 * panel, books the level and starts the timed celebration. `isStart`, `isWin` and `wrongCount`
 * together decide whether taps are taken.
 */
#include "riddle/choice/SpecialTriviaCtrl.h"

#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "engagement/ranking/RankData.h"
#include "platform/Log.h"
#include "riddle/level/GameControl.h"
#include "riddle/level/MainPass.h"
#include "riddle/list/LevelPages.h"
#include "riddle/result/Bravo.h"
#include "riddle/result/SuccessPanel.h"

namespace vx {
namespace {

/// Taps count as soon as the third option has grown.
constexpr int kOpeningOption = 2;
constexpr float kPassDelay = 0.25f;
constexpr float kCelebrationDelay = 0.5f;
constexpr float kVoiceDelay = 0.2f;
constexpr float kBannerTime = 0.4f;
constexpr float kPanelDelay = 0.5f;

}  // namespace

void SpecialTriviaCtrl::InitTrivia(const LevelRecord& leveldata) {
  level = GameControl::single->level;
  options = leveldata.options();
  QuestionText->text = leveldata.question();
  OptionsList->Deal(options);
  // `TakesChoices` refuses taps until `ShowOption` sets `isStart` again.
  isStart = isWin = false;
  wrongCount = 0;
  CallAfter(0, &SpecialTriviaCtrl::ShowOption);
}

void SpecialTriviaCtrl::ShowOption() {
  OptionsList->GrowIn(kOpeningOption, [this] {
    isStart = true;
    Log::Info("is Start");
  });
}

// An empty grade means that the wrong choices are used up.
bool SpecialTriviaCtrl::IsDecided() const { return isWin || !GradeForWrongChoices(wrongCount); }

void SpecialTriviaCtrl::Check(OptionButton& option) {
  // Set before the branch, because `IsDecided` must refuse further taps during the delay before
  // the pass.
  isWin = isOptionRight(option);
  isWin ? AnswerRight(option) : AnswerWrong();
}

void SpecialTriviaCtrl::AnswerRight(OptionButton& option) {
  OptionsList->ShowOnly(option);
  CallAfter(kPassDelay, &SpecialTriviaCtrl::AfterAnswerRight);
}

// The newest level has to be asked for here, before `Pass` moves `level` on.
void SpecialTriviaCtrl::AfterAnswerRight() { Pass(MainPass::IsNewest(level)); }

void SpecialTriviaCtrl::AnswerWrong() {
  ++wrongCount;
  Report_Wrong();
  if (IsDecided()) Pass(false);
}

void SpecialTriviaCtrl::Report_Wrong() const { Log::Info("Wrong_{} {}_{}", PageOf(level) - 1, level, wrongCount); }

void SpecialTriviaCtrl::Pass(bool withBonus) {
  isGetBonus = withBonus;
  if (isGetBonus) GameControl::GetBonus();
  SetSuccessPanel(isGetBonus, isGetBonus);
  // The panel must be filled before this line. On level 7 it is given 7, `Count` gets 7 too, and
  // `level` is 8 from here on.
  MainPass::Count(level++, LevelRecord::kSelect);
  Log::Info("Playing level {}, highest level {}", GameData::playingLevel(), GameData::level());
  StartRoutine(&SpecialTriviaCtrl::OnSuccess);
}

void SpecialTriviaCtrl::SetSuccessPanel(bool isBonusPass, bool hasReward) {
  SuccessPanel& panel = *SuccessPanel::single;
  panel.type = LevelRecord::kSelect;
  panel.hasReward = hasReward;
  panel.answer = answer();
  panel.phase = {answer()};
  panel.wrongCount = wrongCount;
  panel.level = level;
  panel.SetBonus(GameCommon::bonus(), isBonusPass);
  if (hasReward) RankData::AddLevelCount();
}

// With a bonus the panel is due after 0.5 + 0.2 + 0.4 + 0.5 = 1.6 s, without one after 1 s.
Routine SpecialTriviaCtrl::OnSuccess() {
  co_await Seconds(kCelebrationDelay);
  if (isGetBonus) {
    Bravo& bravo = *GameControl::single->bravo;
    bravo.SetBravo_With_SpecialTrivia(wrongCount);
    bravo.ShowBravo(kBannerTime);
    co_await Seconds(kVoiceDelay);
    // There is a grade to read, since a bonus comes only with a right answer, and taps are refused
    // once the grades run out.
    PlayVoice(*GradeForWrongChoices(wrongCount));
    co_await Seconds(kBannerTime);
  }
  co_await Seconds(kPanelDelay);
  if (!GameControl::IsSuccessPanelShown()) {
    co_await GameControl::OpenSuccessPanel();
    // The back key may have moved on meanwhile, and nothing would take the promotion off the next level.
    if (MainPass::IsPushDue(level, level) && !GameControl::single->IsChangingLevel()) GameControl::push();
  }
  MainPass::PushUnlockRemind();
}

}  // namespace vx
