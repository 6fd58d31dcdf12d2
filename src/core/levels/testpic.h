// A check of the picture decoder: shows one known level picture in its object's image.
#pragma once

#include "core/levels/WebpResources.h"
#include "engine/ui/Image.h"

namespace vx {

class testpic : public Component {
 private:
  void OnStarted() override {
    if (Image* image = object().Get<Image>()) image->sprite = WebpResources::GetRiddlesPic("RIVER_BED");
  }
};

}  // namespace vx
