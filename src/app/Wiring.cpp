#include "app/Wiring.h"

#include "analytics/ConnectAnalytics.h"
#include "analytics/experiments/ExperimentHooks.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "modes/daily/DailyReports.h"
#include "riddle/list/LevelUpdating.h"
#include "services/ads/AdManager.h"
#include "services/ads/OpenAdManager.h"
#include "shell/LoadAB.h"
#include "shell/UITheme.h"
#include "shell/settings/ToggleGroupManager.h"

namespace vx {

void ConnectHooks() {
  ConnectAnalytics();
  ExperimentHooks::dailyChallengePass.Connect(DailyReports::Report_OnLevelPass);
  FlurryMsg::InterAdFirstShow.Connect([] { return AdManager::_instance && AdManager::_instance->InterAdFirstShow; });
  LoadAB::isOpenAdReady.Connect([] { return OpenAdManager::single->finished; });
  LoadAB::showOpenAd.Connect([] { OpenAdManager::single->ShowAd(); });
  GameData::setFirstTheme.Connect(UITheme::SetUItheme);
  ToggleGroupManager::readNewLevels.Connect([] { LevelUpdating::new_levels = LevelUpdating::ReadUpdating(); });
}

}  // namespace vx
