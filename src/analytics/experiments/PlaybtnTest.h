// Words the Play button. A former experiment showed the level number on it instead.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace vx {

class PlaybtnTest : public Component {
 public:
  Ref<Label> playbtnText;

  /// Words the button by the stored group.
  void SetPlayBtn();
  void Report_PlaybtnTest();
  void InitTypeID() {}

 private:
  void OnShown() override;
};

}  // namespace vx
