// A handle on a WebP picture. One pixel of the picture is one canvas unit at its native size.
#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace vx {

class Artwork;

/// The borders of a nine-slice, which keep their shape while the middle stretches. When the sprite is drawn
/// smaller than its native size they shrink evenly.
struct Slice {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Slice&) const = default;
};

class Sprite {
 public:
  /// No picture.
  Sprite() = default;
  /// Empty when the bytes do not begin like a WebP picture; they are decoded only when drawn.
  Sprite(std::string name, std::string webp, Slice slice = {});
  /// Plain white, for rectangles of one colour.
  static Sprite Solid();

  /// Decodes all of `webp`, and gives the decoder's name for what is wrong with it; empty when it is sound.
  static std::string DecodingError(const std::string& webp);

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Its resource path; empty without a picture.
  std::string Name() const;
  Vec2 NativeSize() const;
  /// Null for the solid sprite.
  std::shared_ptr<const Artwork> artwork() const;

 private:
  class Picture;
  std::shared_ptr<const Picture> picture_;
};

}  // namespace vx
