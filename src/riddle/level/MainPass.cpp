/*
 * Counts a passed level, replayed or new, and decides which bonuses, mode announcements and
 * promotions follow. Count reports the pass first and then moves the playing level on; a pass of
 * the newest level also raises the unlocked level and can earn a ticket. PushUnlockRemind compares
 * against the unlocked level that Count has raised, so it belongs after Count.
 */
#include "riddle/level/MainPass.h"

#include "analytics/experiments/ExperimentHooks.h"
#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/AdjustEventReport.h"
#include "analytics/reporters/FBEvent.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "riddle/level/LevelHooks.h"
#include "shell/toast/UnlockToast.h"

namespace vx {
namespace {

constexpr int kDailyOpensAfter = 5;

void Report(int level, std::string_view form) {
  FlurryMsg::OnLevelPass(GameData::lang(), level);
  FlurryMsg::OnLevelTestPass_Figure(level, GameData::lang());
  if (form == LevelRecord::kSelect) {
    ExperimentHooks::OnMultipleChoicePass(level);
  } else {
    ExperimentHooks::OnRiddlePass(level);
  }
  FBEvent::Report_AchievedLevel(level);
  GameCommon::AddTotalLevelPass(1);
  AdjustEventReport::AdjustCheck(level);
}

}  // namespace

bool MainPass::IsNewest(int level) { return level >= GameData::level(); }

void MainPass::Count(int level, std::string_view form) {
  Report(level, form);
  GameData::SetPlayingLevel(level + 1);
  // Asked before SetLevel, which would make the level just passed look like a replay.
  if (!IsNewest(level)) return;
  if (form == LevelRecord::kFillIn) GameCommon::AddTotalRiddlesPass(1);
  GameData::SetLevel(level + 1);
  if (level % kLevelsPerTicket == 0) LevelHooks::addPictureTicket();
}

void MainPass::PushUnlockRemind() {
  if (GameData::lang() != "English" || GameData::playingLevel() != GameData::level()) return;
  const auto announceAfter = [](int level, void (UnlockToast::*setMode)()) {
    // Passing level 5 makes 6 the newest, so a mode that opens after 5 is announced while the
    // newest level is exactly 6.
    if (GameData::level() != level + 1) return;
    (*UnlockToast::single.*setMode)();
    UnlockToast::single->Push(UnlockToast::kUsualLife);
  };
  announceAfter(UnlockLevelTest.GetEmojimodeLevel(), &UnlockToast::SetEmoji);
  announceAfter(UnlockLevelTest.GetPicmodeLevel(), &UnlockToast::SetPicture);
  announceAfter(kPhraseOpensAfter, &UnlockToast::SetPhrase);
  announceAfter(kDailyOpensAfter,
                TriviaModeTest.Is(TriviaModeTest.TriviaMode) ? &UnlockToast::SetTrivia : &UnlockToast::SetDaily);
}

bool MainPass::IsPushDue(int nextLevel, int counted) {
  // For riddles, 12 counted before level 13 is due, as 12 % 3 is 0, while 11 before level 12 is
  // not.
  return nextLevel <= 10 || (nextLevel <= 100 && counted % 3 == 0) || (counted > 100 && counted % 5 == 0);
}

}  // namespace vx
