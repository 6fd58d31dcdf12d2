/*
 * Runs the cycle of a puzzle level: read the stored number, load the puzzle, deal the board, then
 * restore a saved board or begin a new record. Starting goes through the Init routine, while
 * DealNextLevel repeats only the data and level steps. When no level can be read, the scene is
 * left instead.
 */
#include "modes/RebusMode.h"

#include "core/state/GameCommon.h"
#include "engagement/missions/MissionControl.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "riddle/level/Title.h"
#include "riddle/result/SuccessPanel.h"
#include "services/ads/AdManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {

void RebusMode::OnStarted() {
  LetterMode::OnStarted();
  InitGame();
}

Routine RebusMode::Init() {
  InitData();
  Title::_instance->UpdateTitle(level);
  co_await EndOfFrame();
  ResetLayoutScale();
  InitLevel();
  onResetLevel.Raise();
}

void RebusMode::DealNextLevel() {
  InitData();
  InitLevel();
}

void RebusMode::InitData() {
  level = StoredLevel();
  adbtn->SetActive(OffersAdvert());
}

bool RebusMode::OffersAdvert() const { return AdManager::HasRewardedAd(); }

void RebusMode::InitLevel() {
  // Past the last level, ReadLevel isn't even called.
  if (level > LevelCount() || !ReadLevel()) {
    // Must come before Leave is started, or it would stop that routine as well.
    StopRoutines();
    return StartRoutine(&RebusMode::Leave);
  }
  // The words "ice" and "cream" give the answer "icecream", while the board is dealt from "ice
  // cream".
  answer = strings::Join(phase);
  DealBoard(strings::Join(phase, " "), KeyOrder());

  InitRecord();
  const bool saved = LoadRecord();
  // A record is restored only if it fits the board just dealt; otherwise it is cleared and begun
  // again with this answer.
  if (saved && Fits(*Record())) {
    CoverBySaveObj();
    RestoreBoard(*Record());
  } else {
    if (saved) Log::Info("The saved board of level {} is for another answer; it starts afresh", level);
    ClearSave();
    InitRecord();
    Record()->SetAnswer(answer);
  }
  KeyParent::single->AppearAnim();
  // A restored board may already be decided, and then the hook is not called.
  if (!IsDecided()) OnLevelDealt();
}

Routine RebusMode::Leave() {
  // The loader ignores a request while it is still uncovering this scene.
  while (CutAnim::single->IsChanging()) co_await NextFrame();
  CutAnim::single->LoadScene_Start();
}

void RebusMode::OnBoosterUsed(Booster booster) {
  if (booster == Booster::Reveal) MissionControl::TriggerMission("Boost");
}

Routine RebusMode::ShowResult(bool hasReward) {
  // Keeps a second call from refilling a panel that is already open.
  if (IsSuccessPanelShown()) co_return;
  SuccessPanel& panel = *SuccessPanel::single;
  panel.level = level;
  panel.answer = answer;
  panel.phase = phase;
  panel.hasReward = hasReward;
  panel.SetBonus(GameCommon::bonus(), isGetBonus);
  panel.usedTime = usedTime;
  co_await OpenSuccessPanel();
}

}  // namespace vx
