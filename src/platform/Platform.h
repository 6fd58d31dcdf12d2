// Everything that the device offers to one run of the game. One platform exists at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/TimeSource.h"

namespace vx {

class AnalyticsService;
class AppEventService;
class AttributionService;
class HttpClient;
class JavaBridge;
class PreferenceStore;
class RemoteConfigService;
class Settings;
class StoreService;
class TaskThread;

/// A reason why the game cannot start, worded for the person who started it.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlatformOptions {
  std::string dataDir;
  std::string assetsDir;
  std::string settingsFile;  ///< overrides single keys of the packed settings; may be empty
  ScreenSize screen;
  std::optional<std::uint32_t> seed;
  std::optional<DateTime> simulatedDate;  ///< when set, the clock is simulated and starts here
};

/// The outside services. Whoever starts the game installs them before the first scene.
struct Services {
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<AppEventService> appEvents;
  std::shared_ptr<AttributionService> attribution;
  std::shared_ptr<RemoteConfigService> remoteConfig;
  std::shared_ptr<StoreService> store;
};

class Platform {
 public:
  /// Throws StartError: no asset folder, bad settings, or another copy of the game on the same data folder.
  explicit Platform(const PlatformOptions& options);
  /// Stops the threads, commits the preferences and resets all RunLocal state.
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  static Platform& Get();

  Folders folders;
  Device device;
  TimeSource time;
  Random random;
  Services services;
  /// Hands an address to the system's browser or mail program. Tests replace it.
  std::function<void(const std::string& url)> openUrl;

  const Settings& settings() const;
  PreferenceStore& prefs();
  HttpClient& http();
  JavaBridge& java();
  /// The thread from which the outside services send their notices.
  TaskThread& serviceThread();

  /// Runs `task` on the game thread at the start of its next frame. Any thread may call it.
  void PostToGame(std::function<void()> task);

  /// Releases the threads' tasks that have come due and runs what was posted to the game.
  /// Under a simulated clock it waits for the other threads to fall idle first, which makes runs repeatable.
  void BeginFrame();
  /// Commits the frame's preference changes. After a failure it leaves the disk alone for a while.
  void EndFrame();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vx
