// Stands in for the remote configuration. The settings under "local.remote_config" say what a fetch brings.
#pragma once

#include <mutex>

#include "platform/RemoteConfigService.h"

namespace vx {

class LocalRemoteConfig : public RemoteConfigService {
 public:
  void SetDefaults(const std::map<std::string, bool>& defaults, std::function<void()> done) override;
  /// A "status" that is neither "Success" nor "Failure" stands for a fetch that does not finish.
  void Fetch(TimeSpan cacheExpiration, std::function<void(const FetchResult&)> done) override;
  /// Puts the names listed under "flags" in force as true.
  void Activate(std::function<void()> done) override;
  bool GetBool(const std::string& key) const override;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, bool> flags_;
};

}  // namespace vx
