// One cell of the cross-promotion panel.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/remote/AndroidUtil.h"

namespace vx {

class Push : public Component {
 public:
  std::string packageName;

  void OnClick() { AndroidUtil::JumpToGoolge(packageName); }
};

}  // namespace vx
