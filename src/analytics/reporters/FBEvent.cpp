/*
 * Sends app events, each with a single parameter, through one helper. OnStarted initialises the
 * service and reads the advert event names from the kit's Java class. The advert reports use those
 * names, so they need OnStarted to have run first, whereas the level milestone has its names
 * written out here.
 */
#include "analytics/reporters/FBEvent.h"

#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/AppEventService.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

constexpr int kMilestoneLevel = 6;

template <class Value>
void Send(const std::string& event, const std::string& parameter, const Value& value) {
  // Test mode only adds the log line. The event is sent either way.
  if (GameData::TestMode) Log::Info("<FBEvent> {} {{ {} , {} }}", event, parameter, value);
  Platform::Get().services.appEvents->LogAppEvent(event, std::nullopt, {{parameter, value}});
}

}  // namespace

void FBEvent::OnStarted() {
  Platform& platform = Platform::Get();
  platform.services.appEvents->Init();
  const JavaClass constants = platform.java().Class("com.facebook.appevents.AppEventsConstants");
  EVENT_NAME_AD_IMPRESSION = constants.GetStatic<std::string>("EVENT_NAME_AD_IMPRESSION");
  EVENT_NAME_AD_CLICK = constants.GetStatic<std::string>("EVENT_NAME_AD_CLICK");
  EVENT_PARAM_AD_TYPE = constants.GetStatic<std::string>("EVENT_PARAM_AD_TYPE");
}

void FBEvent::Report_ADImpression(const std::string& adType) {
  Send(EVENT_NAME_AD_IMPRESSION, EVENT_PARAM_AD_TYPE, adType);
}

void FBEvent::Report_ADClick(const std::string& adType) { Send(EVENT_NAME_AD_CLICK, EVENT_PARAM_AD_TYPE, adType); }

void FBEvent::Report_AchievedLevel(int level) {
  // Needs the exact level: 5 and 7 send nothing, and 6 sends only while the stored flag is unset.
  // Replaying level 6 therefore adds no second event.
  if (level != kMilestoneLevel || MPlayerPrefs::GetBool("HasReportAchievedLevel")) return;
  Send("fb_mobile_level_achieved", "fb_level", level);
  MPlayerPrefs::SetBool("HasReportAchievedLevel", true);
}

}  // namespace vx
