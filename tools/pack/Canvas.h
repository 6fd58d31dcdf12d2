// A transparent picture that lettering is laid on, and that is saved as WebP.
#pragma once

#include <string>

#include "engine/draw/Artwork.h"

namespace vx {

class Canvas {
 public:
  explicit Canvas(Vec2 size);

  /// Lays `bitmap` over what is there. `centre` is measured from the canvas's centre, y up.
  void Draw(Bitmap bitmap, Vec2 centre = {});
  std::string ToWebp() const;

 private:
  Bitmap picture_;
};

}  // namespace vx
