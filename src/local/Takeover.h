// Makes its object stand for another app's screen. As on a phone, the game stands still and gets no input meanwhile.
#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class Takeover : public Component {
 public:
  /// Above everything of the game's own.
  static constexpr int kLayer = 50;

  Event<> onBackKey;

 private:
  void OnAttached() override;
  void OnCreated() override { HoldGame(); }
  void OnFrame(float dt) override;
  void OnHidden() override;

  void HoldGame();
};

}  // namespace vx
