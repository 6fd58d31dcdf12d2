// The outside service that hands the game flags set on a server (Firebase Remote Config).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/DateTime.h"

namespace vx {

class RemoteConfigService {
 public:
  enum class FetchStatus { Success, Failure, Pending };

  struct FetchResult {
    bool completed = false;
    FetchStatus status = FetchStatus::Pending;
    DateTime time;
  };

  virtual ~RemoteConfigService() = default;

  /// `done` may be called on another thread.
  virtual void SetDefaults(const std::map<std::string, bool>& defaults, std::function<void()> done) = 0;
  /// Fetches the flags unless those it has are younger than `cacheExpiration`. `done` may be called on another thread.
  virtual void Fetch(TimeSpan cacheExpiration, std::function<void(const FetchResult&)> done) = 0;
  /// Puts the fetched flags in force. `done` may be called on another thread.
  virtual void Activate(std::function<void()> done) = 0;
  /// The flag in force, else its default, else false.
  virtual bool GetBool(const std::string& key) const = 0;
};

constexpr const char* NameOf(RemoteConfigService::FetchStatus status) {
  constexpr const char* kNames[] = {"Success", "Failure", "Pending"};
  return kNames[static_cast<int>(status)];
}

}  // namespace vx
