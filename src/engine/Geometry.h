// Points, rectangles and poses. The canvas has its origin at the centre of the screen, with y up.
#pragma once

#include <glm/vec2.hpp>

namespace vx {

using Vec2 = glm::vec2;

/// Canvas units in one world unit.
inline constexpr float kWorldUnit = 100;

float Length(Vec2 vector);
/// Turns counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// Where a local space lies on the canvas: scaled, then turned, then moved.
struct Pose {
  Vec2 origin{};
  Vec2 scale{1};
  float degrees = 0;

  Vec2 ToCanvas(Vec2 local) const { return origin + (degrees == 0 ? local * scale : Rotated(local * scale, degrees)); }
  /// A collapsed axis maps to 0.
  Vec2 ToLocal(Vec2 onCanvas) const;
  /// The upright box around a local rectangle.
  Rect Bounds(const Rect& local) const;
  /// The pose of a space that has pose `child` within this one.
  Pose Nested(const Pose& child) const {
    const bool mirrored = scale.x * scale.y < 0;
    return {ToCanvas(child.origin), scale * child.scale, degrees + (mirrored ? -child.degrees : child.degrees)};
  }
  /// Too small to be seen or tapped.
  bool IsCollapsed() const;
  bool operator==(const Pose&) const = default;
};

}  // namespace vx
