/*
 * Starts the dependency check when the component is created and handles its answer on the game
 * thread.
 */
#include "analytics/reporters/FireBaseInit.h"

#include "analytics/reporters/FlurryMsg.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

void OnChecked(const AnalyticsService::DependencyStatus& status) {
  // After a failed check the flag stays down, so events go on waiting.
  if (!status.available) return Log::Error("Could not resolve all Firebase dependencies: {}", status.name);
  FireBaseInit::firebaseIsReadyToBeUsed = true;
  FlurryMsg::ReportFirebaseEventWaitingList();
}

}  // namespace

void FireBaseInit::OnCreated() {
  Platform& platform = Platform::Get();
  platform.services.analytics->CheckAndFixDependencies(
      [&platform](const auto& status) { platform.PostToGame([status] { OnChecked(status); }); });
}

}  // namespace vx
