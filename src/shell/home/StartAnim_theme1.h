// The intro on the wooden desk: a round mat bounces in first, and a book appears at the end.
#pragma once

#include "shell/home/StartAnim.h"

namespace vx {

class StartAnim_theme1 : public StartAnim {
 public:
  Ref<Object> round;
  Ref<Image> book;

 private:
  void OnIntroBegins() override;
  void OnGrowIn() override;
};

}  // namespace vx
