#include "app/Wiring.h"

#include "analytics/ConnectAnalytics.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "services/ads/AdManager.h"
#include "services/ads/OpenAdManager.h"
#include "shell/LoadAB.h"
#include "shell/UITheme.h"

namespace vx {

void ConnectHooks() {
  ConnectAnalytics();
  FlurryMsg::InterAdFirstShow.Connect([] { return AdManager::_instance && AdManager::_instance->InterAdFirstShow; });
  LoadAB::isOpenAdReady.Connect([] { return OpenAdManager::single->finished; });
  LoadAB::showOpenAd.Connect([] { OpenAdManager::single->ShowAd(); });
  GameData::setFirstTheme.Connect(UITheme::SetUItheme);
}

}  // namespace vx
