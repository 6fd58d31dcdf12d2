/*
 * Hangs the analytics handlers on the game's hooks, so that core code can raise an event without
 * knowing who answers it. CheckNetwork, the one handler written here, looks its component up again
 * at each call.
 */
#include "analytics/ConnectAnalytics.h"

#include "analytics/PolicyManager.h"
#include "analytics/experiments/ExperimentHooks.h"
#include "analytics/reporters/FlurryMsg.h"
#include "analytics/reporters/FlurryNetwork.h"
#include "core/levels/RiddlesReader.h"
#include "core/state/GameData.h"
#include "engine/scene/Object.h"

namespace vx {
namespace {

void CheckNetwork() {
  auto* network = GameData::_instance->object().Get<FlurryNetwork>();
  // Without a FlurryNetwork on the game object the check ends quietly.
  if (!network) return;
  network->NetworkConnect();
  network->PingGoogle();
}

}  // namespace

void ConnectAnalytics() {
  GameData::fixCountryPlans.Connect(PolicyManager::InitPolicy);
  GameData::drawExperimentGroups.Connect(ExperimentHooks::InitTest);
  GameData::checkNetwork.Connect(CheckNetwork);
  GameData::focusLost.Connect(FlurryMsg::Report_Coins);
  RiddlesReader::levelFileName.Connect(ExperimentHooks::LevelFileName);
}

}  // namespace vx
