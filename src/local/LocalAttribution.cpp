/*
 * Notes tracked tokens in the shared event file, and answers where the install came from out of
 * the settings.
 */
#include "local/LocalAttribution.h"

#include "local/EventFile.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/TaskThread.h"

namespace vx {

void LocalAttribution::TrackEvent(const std::string& token) { events_->Append("adjust", token); }

void LocalAttribution::GetAttribution(std::function<void(const std::optional<Attribution>&)> done) {
  Platform& platform = Platform::Get();
  const Attribution origin{platform.settings().GetString("local.attribution.network"),
                           platform.settings().GetString("local.attribution.campaign")};
  // The network alone decides: a campaign without a network still gives no attribution. The answer
  // goes through the service thread, not straight back to the caller.
  const std::optional<Attribution> answer = origin.network.empty() ? std::nullopt : std::optional(origin);
  platform.serviceThread().Post(std::bind_front(std::move(done), answer));
}

}  // namespace vx
