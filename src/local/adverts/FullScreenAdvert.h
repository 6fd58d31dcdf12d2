// A placeholder advert while it covers the game.
#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class FullScreenAdvert : public Component {
 public:
  /// Seconds that a rewarded advert must be watched.
  static constexpr double kLength = 3;

  void CloseAdvert();
  void Click() { onClicked.Raise(); }

  /// Only a rewarded advert has these. `running` gives way to `finished` when the countdown ends.
  struct Countdown {
    Ref<Object> running;
    Ref<Object> finished;
    Ref<Label> seconds;
    Ref<Image> bar;
  } countdown;

  Event<> onClicked;
  Event<> onWatched;
  /// With whether it was watched to its end.
  Event<bool> onClosed;

 private:
  void OnCreated() override;
  void OnFrame(float dt) override;

  void CountDown();

  double shownAt_ = 0;
  bool watched_ = false;
};

}  // namespace vx
