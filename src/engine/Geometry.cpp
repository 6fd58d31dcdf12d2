/*
 * The arithmetic behind rectangles and poses. ToLocal takes the steps of Pose::ToCanvas back in
 * reverse order, while Bounds builds on ToCanvas.
 */
#include "engine/Geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace vx {
namespace {

constexpr float kSmallestScale = 0.001f;

}  // namespace

float Length(Vec2 vector) { return glm::length(vector); }

Vec2 Rotated(Vec2 vector, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// Rectangles that do not meet give a min beyond max, which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

Vec2 Pose::ToLocal(Vec2 onCanvas) const {
  const Vec2 scaled = Rotated(onCanvas - origin, -degrees);
  return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
}

Rect Pose::Bounds(const Rect& local) const {
  const Vec2 size = local.Size() * scale;
  // A mirrored pose has a negative scale, hence the absolute size.
  if (degrees == 0) return Rect::Around(ToCanvas(local.Centre()), glm::abs(size));
  // Adds the extents of both turned edges: 2 by 1 turned by 90 degrees gives (0, 2) + (1, 0), so 1
  // by 2.
  const Vec2 turned = glm::abs(Rotated({size.x, 0}, degrees)) + glm::abs(Rotated({0, size.y}, degrees));
  return Rect::Around(ToCanvas(local.Centre()), turned);
}

bool Pose::IsCollapsed() const { return std::abs(scale.x) < kSmallestScale || std::abs(scale.y) < kSmallestScale; }

}  // namespace vx
