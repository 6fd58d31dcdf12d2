// The two notices that do without the panel manager. No game logic opens them; the test panel does.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

struct LegacyNotices {
  Ref<Object> mask;
  Ref<Object> noConnect;
  Ref<Object> quizFinish;
};
LegacyNotices BuildLegacyNotices(Object& scene, const Theme& theme);

}  // namespace vx
