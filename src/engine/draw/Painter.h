// Walks the object tree and lists what a frame shows, back to front. Two equal lists are the same picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/draw/Artwork.h"

namespace vx {

class Object;

/// The part of a picture's width that shows, from 0 to 1.
struct Crop {
  float from = 0;
  float to = 1;

  bool operator==(const Crop&) const = default;
};

struct Quad {
  std::shared_ptr<const Artwork> artwork;  ///< null for a plain rectangle
  Pose pose;                               ///< of its centre
  Vec2 size;
  Color color;
  Crop crop;
  Rect clip;

  bool operator==(const Quad&) const = default;
};

using DrawList = std::vector<Quad>;

class Painter {
 public:
  /// Replaces the contents of `list` by what shows of `root` on a canvas of that size, and those of `waiting`, when
  /// given, by the pictures that would show but lie out of sight.
  static void List(const Object& root, Vec2 canvasSize, DrawList& list, DrawList* waiting = nullptr);

  /// Adds a picture over `area` of the current space.
  void Paint(std::shared_ptr<const Artwork> artwork, const Rect& area, Color color, Crop crop = {}) const;
  /// A painter for a space inside the current one.
  Painter Nested(const Pose& pose, float opacity) const;

 private:
  Painter(DrawList& list, DrawList* waiting, const Rect& clip) : list_(list), waiting_(waiting), clip_(clip) {}
  void Visit(const Object& object) const;

  DrawList& list_;
  DrawList* waiting_;
  Rect clip_;
  Pose pose_;
  float opacity_ = 1;
};

}  // namespace vx
