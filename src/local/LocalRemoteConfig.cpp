/*
 * Keeps flags in a map that the mutex guards, filled by defaults and by activation. Fetch only
 * reports the status from the settings; it is Activate that reads the flags, whether or not a
 * fetch came first.
 */
#include "local/LocalRemoteConfig.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/TaskThread.h"

namespace vx {

void LocalRemoteConfig::SetDefaults(const std::map<std::string, bool>& defaults, std::function<void()> done) {
  const std::lock_guard lock(mutex_);
  // Insert leaves existing names alone, so defaults that come late do not undo an activated flag.
  flags_.insert(defaults.begin(), defaults.end());
  Platform::Get().serviceThread().Post(std::move(done));
}

void LocalRemoteConfig::Fetch(TimeSpan, std::function<void(const FetchResult&)> done) {
  Platform& platform = Platform::Get();
  FetchResult result{.time = platform.time.Now()};
  for (const FetchStatus status : {FetchStatus::Success, FetchStatus::Failure}) {
    if (platform.settings().GetString("local.remote_config.status") == NameOf(status)) result.status = status;
  }
  // A pending fetch still calls back, with completed false.
  result.completed = result.status != FetchStatus::Pending;
  platform.serviceThread().Post(std::bind_front(std::move(done), result));
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  const std::lock_guard lock(mutex_);
  // This only switches flags on: a name taken off the list stays true until the next start.
  for (const std::string& name : Platform::Get().settings().GetStrings("local.remote_config.flags"))
    flags_[name] = true;
  Platform::Get().serviceThread().Post(std::move(done));
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
  const std::lock_guard lock(mutex_);
  const auto found = flags_.find(key);
  // An unknown name reads as false.
  return found != flags_.end() && found->second;
}

}  // namespace vx
