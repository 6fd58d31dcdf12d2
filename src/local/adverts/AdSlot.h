// The stand-in kit's supply of one advert format: loads an advert, shows it and tells the listener. Any thread may
// call it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "local/adverts/AdFormat.h"
#include "platform/JavaObject.h"

namespace vx {

/// Runs `task` on the services' thread after the seconds that this setting of the kit gives; never when negative.
void AfterSetting(const std::string& setting, std::function<void()> task);

class AdSlot : public std::enable_shared_from_this<AdSlot> {
 public:
  /// `onLoaded` runs on the services' thread.
  explicit AdSlot(AdFormat format, std::function<void()> onLoaded = nullptr)
      : format_(format), onLoaded_(std::move(onLoaded)) {}

  void Load(JavaObject listener);
  bool IsLoaded() const { return loaded_; }
  /// Puts the loaded advert over the whole screen, and loads the next once it is closed.
  bool Show();

 private:
  JavaObject Listener() const;
  void FinishLoading();
  /// On the game thread.
  void Present();
  /// Calls the listener from the services' thread.
  template <class... Args>
  void Notify(const char* callback, Args... args) const;

  const AdFormat format_;
  const std::function<void()> onLoaded_;
  std::atomic<bool> loaded_ = false;
  mutable std::mutex mutex_;
  JavaObject listener_;
};

}  // namespace vx
