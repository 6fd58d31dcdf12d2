/*
 * Fills the platform's service slots with local versions, then sets up the Java bridge for Android
 * and the advert kit. The Android objects keep a reference to the platform's settings, so the
 * platform must outlive them.
 */
#include "local/LocalServices.h"

#include "local/EventFile.h"
#include "local/LocalAnalytics.h"
#include "local/LocalAndroid.h"
#include "local/LocalAppEvents.h"
#include "local/LocalAttribution.h"
#include "local/LocalRemoteConfig.h"
#include "local/adverts/LocalAdKit.h"
#include "local/store/LocalStore.h"
#include "platform/Platform.h"

namespace vx {

void InstallLocalServices(Platform& platform) {
  // Three services share this one object, so their lines go to one file in the order of the calls,
  // under a single size limit.
  const auto events = std::make_shared<EventFile>(platform.folders.persistent + "/analytics.jsonl");
  platform.services.analytics = std::make_shared<LocalAnalytics>(events);
  platform.services.appEvents = std::make_shared<LocalAppEvents>(events);
  platform.services.attribution = std::make_shared<LocalAttribution>(events);
  platform.services.remoteConfig = std::make_shared<LocalRemoteConfig>();
  platform.services.store = std::make_shared<LocalStore>(platform.folders.persistent + "/unfinished-purchases");
  InstallLocalAndroid(platform.java(), platform.settings());
  InstallLocalAdKit(platform.java());
}

}  // namespace vx
