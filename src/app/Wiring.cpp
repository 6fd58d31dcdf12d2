#include "app/Wiring.h"

#include "analytics/ConnectAnalytics.h"
#include "core/state/GameData.h"
#include "shell/UITheme.h"

namespace vx {

void ConnectHooks() {
  ConnectAnalytics();
  GameData::setFirstTheme.Connect(UITheme::SetUItheme);
}

}  // namespace vx
