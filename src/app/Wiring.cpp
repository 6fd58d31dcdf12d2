/*
 * Joins hooks declared in one class to functions of another, so that a caller such as StartGame
 * need not know the panels it opens. Many connections are lambdas that look up the target's
 * `single` or `_instance` only when the hook is called, since the target does not exist yet while
 * the hooks are connected.
 */
#include "app/Wiring.h"

#include "analytics/ConnectAnalytics.h"
#include "analytics/experiments/ExperimentHooks.h"
#include "analytics/experiments/activitybtntest.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "engagement/missions/ActivityBtn.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/missions/TopToast.h"
#include "engagement/signin/DailyPanel.h"
#include "engagement/signin/NewDailypanel.h"
#include "modes/daily/DailyReports.h"
#include "modes/picture/PictureBtn.h"
#include "riddle/level/LevelHooks.h"
#include "riddle/list/LevelUpdating.h"
#include "services/ads/AdManager.h"
#include "services/ads/OpenAdManager.h"
#include "services/remote/update/UpdatePanel.h"
#include "shell/LoadAB.h"
#include "shell/UITheme.h"
#include "shell/home/StartGame.h"
#include "shell/legacy/PanelMask.h"
#include "shell/settings/ToggleGroupManager.h"
#include "shell/toast/UnlockToast.h"

namespace vx {

void ConnectHooks() {
  ConnectAnalytics();
  ExperimentHooks::dailyChallengePass.Connect(DailyReports::Report_OnLevelPass);
  // Answers false as long as there is no AdManager.
  FlurryMsg::InterAdFirstShow.Connect([] { return AdManager::_instance && AdManager::_instance->InterAdFirstShow; });
  LevelHooks::addPictureTicket.Connect(PictureBtn::AddTicket);
  // This hook and the next use `single` untested, so they may be called only once the
  // OpenAdManager exists.
  LoadAB::isOpenAdReady.Connect([] { return OpenAdManager::single->finished; });
  LoadAB::showOpenAd.Connect([] { OpenAdManager::single->ShowAd(); });
  // Read at each call, so a value set after the connecting still counts.
  StartGame::isUpdateReminderDue.Connect([] { return *UpdatePanel::isNeedRemind; });
  StartGame::initUpdate.Connect([] { UpdatePanel::single->InitUpdate(); });
  AdManager::onAdWatched.Connect([] { MissionControl::TriggerMission("WatchAds"); });
  UnlockToast::isMissionToastShown.Connect(TopToast::pushing);
  // The published button must carry an ActivityBtn.
  activitybtntest::publishButton.Connect([](Object& button) { button.Get<ActivityBtn>()->Init(); });
  GameData::setFirstTheme.Connect(UITheme::SetUItheme);
  StartGame::checkSignInDay.Connect([] { return DailyPanel::single->CheckDay(); });
  StartGame::openSignIn.Connect([] { NewDailypanel::single->Open(); });
  // A popup is recognised by its component, not by its name.
  PanelMask::isDailyPanel.Connect([](const Object& popup) { return popup.Get<DailyPanel>() != nullptr; });
  ToggleGroupManager::readNewLevels.Connect([] { LevelUpdating::new_levels = LevelUpdating::ReadUpdating(); });
}

}  // namespace vx
