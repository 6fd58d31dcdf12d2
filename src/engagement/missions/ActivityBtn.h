// The button that opens the mission board. It shows a dot and wobbles while something can be collected there.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class MissionPanel;

class ActivityBtn : public Component {
 public:
  /// The one in use, where a scene holds several.
  static inline Ref<ActivityBtn> single;

  Ref<Object> bubble;  ///< the dot
  Ref<MissionPanel> missionPanel;
  Curve ease;  ///< of the wobble

  void Init() { single = this; }
  /// Grows in after a while, provided that there are missions.
  void Show();
  void OnClick();
  void UpdateState();
  void Anim();

 private:
  void OnCreated() override { Init(); }
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override { isAnim = false; }
  void OnFrame(float dt) override;
  Routine Wobble();

  Tween tween;
  bool isAnim = false;
};

}  // namespace vx
