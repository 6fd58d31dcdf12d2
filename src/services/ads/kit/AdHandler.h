// Carries the advert kit's notices from its own threads to the game thread, in the order of their arrival.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Component.h"
#include "platform/RunLocal.h"

namespace vx {

class AdHandler : public Component {
 public:
  /// Creates the run's one handler, unless it exists.
  static void Install();
  /// Any thread may call it.
  static void ExecuteOnMainThread(std::function<void()> action);

 private:
  void OnFrame(float dt) override;
  /// Empty when nothing is queued.
  static std::function<void()> TakeNext();

  static inline Ref<AdHandler> single;
  static inline RunLocal<std::deque<std::function<void()>>> executeOnMainThreadQueue;
};

}  // namespace vx
