// A transparent picture that lettering is laid on, and that is saved as WebP.
#pragma once

#include <cairo.h>

#include <string>

#include "engine/Owned.h"
#include "engine/draw/Artwork.h"

namespace vx {

/// Lets Cairo read and draw on the pixels of `bitmap`, which must outlive the surface.
Owned<cairo_surface_t, cairo_surface_destroy> SurfaceOver(Bitmap& bitmap);

class Canvas {
 public:
  explicit Canvas(Vec2 size);

  /// Lays `bitmap` over what is there. `centre` is measured from the canvas's centre, y up.
  void Draw(Bitmap bitmap, Vec2 centre = {});
  Bitmap& picture() { return picture_; }
  std::string ToWebp() const;

 private:
  Bitmap picture_;
};

}  // namespace vx
