#include "engine/draw/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vx {
namespace {

/// How far ahead in the other frame a quad is looked for, to tell one added or taken away from one that changed.
constexpr std::size_t kLookAhead = 32;
/// Boxes are gathered up to this many before the closest are merged, which keeps merging cheap in a frame where
/// hundreds of quads change apart.
constexpr std::size_t kGathered = 2 * Damage::kMostBoxes;
/// Beyond this share of the screen, painting it whole costs no more than painting the boxes.
constexpr long kMostOfTheScreenPercent = 50;
/// Bilinear filtering blends each pixel of a picture into those of the output whose centres fall within half a pixel
/// of it, counted in the picture's pixels: as far again as the picture is magnified.
constexpr double kFilterReach = 0.5;
/// A pixel of the output reaches half a pixel from its centre; a pixel more allows for rounding.
constexpr double kRoundingReach = 1.5;
/// Boxes this close are one: the gap costs less than another pass over the quads.
constexpr int kNearlyTouching = 2;
/// Two boxes that a box around them covers with no more than this many pixels beyond them, and no more than they
/// cover themselves, are one: a box costs about as much as painting so many pixels, and a row of small stars must
/// not grow into a strip.
constexpr long kCheapWaste = 32 * 32;

long Area(const Damage::Box& box) { return box.IsEmpty() ? 0 : static_cast<long>(box.width) * box.height; }

Damage::Box Around(const Damage::Box& a, const Damage::Box& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

long Overlap(const Damage::Box& a, const Damage::Box& b) { return Area(a.Intersection(b)); }

Damage::Box Grown(const Damage::Box& box, int by) {
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

/// The pixels that painting the box around both would paint beyond them.
long Waste(const Damage::Box& a, const Damage::Box& b) {
  return Area(Around(a, b)) - Area(a) - Area(b) + Overlap(a, b);
}

bool BelongTogether(const Damage::Box& a, const Damage::Box& b) {
  return !Grown(a, kNearlyTouching).Intersection(b).IsEmpty() ||
         Waste(a, b) <= std::min(kCheapWaste, Area(a) + Area(b));
}

/// Adds `box` to `kept`, as one with every box it belongs with, so that those kept stay apart.
void Gather(std::vector<Damage::Box>& kept, Damage::Box box) {
  for (std::size_t at = 0; at < kept.size();) {
    if (!BelongTogether(kept[at], box)) {
      ++at;
      continue;
    }
    // Grown, it may now belong with one passed over before.
    box = Around(box, kept[at]);
    kept[at] = kept.back();
    kept.pop_back();
    at = 0;
  }
  kept.push_back(box);
}

/// Merges the two boxes whose box around them covers least beyond what they cover themselves.
void MergeClosest(std::vector<Damage::Box>& boxes) {
  std::size_t first = 0;
  std::size_t second = 1;
  long least = std::numeric_limits<long>::max();
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      const long waste = Waste(boxes[a], boxes[b]);
      if (waste < least) {
        least = waste;
        first = a;
        second = b;
      }
    }
  }
  boxes[first] = Around(boxes[first], boxes[second]);
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
}

}  // namespace

bool Damage::Footprint::operator==(const Footprint& other) const {
  const auto sameMatrix = [](const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
  };
  return quad.artwork == other.quad.artwork && quad.size == other.quad.size && quad.color == other.quad.color &&
         quad.crop == other.quad.crop && pixels == other.pixels && source == other.source && detail == other.detail &&
         sameMatrix(toOutput, other.toOutput);
}

void Damage::Footprint::AddInked(std::vector<Box>& boxes) const {
  if (!ink) {
    boxes.push_back(pixels);
    return;
  }
  for (const Box& inked : ink->Boxes()) {
    const Box shown = inked.Intersection(source);
    if (shown.IsEmpty()) continue;
    // The upright box around the shown ink as the quad places it.
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    // Grown for filtering before it is placed, so that it reaches as far as the picture is magnified or turned.
    const double fromLeft = shown.x - source.x - kFilterReach;
    const double fromTop = shown.y - source.y - kFilterReach;
    const double toRight = shown.x + shown.width - source.x + kFilterReach;
    const double toBottom = shown.y + shown.height - source.y + kFilterReach;
    for (const auto& [cornerX, cornerY] : {std::pair{fromLeft, fromTop}, std::pair{toRight, fromTop},
                                           std::pair{fromLeft, toBottom}, std::pair{toRight, toBottom}}) {
      double x = cornerX;
      double y = cornerY;
      cairo_matrix_transform_point(&toOutput, &x, &y);
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
    const int fromX = static_cast<int>(std::floor(left - kRoundingReach));
    const int fromY = static_cast<int>(std::floor(top - kRoundingReach));
    const Box placed{fromX, fromY, static_cast<int>(std::ceil(right + kRoundingReach)) - fromX,
                     static_cast<int>(std::ceil(bottom + kRoundingReach)) - fromY};
    if (const Box box = placed.Intersection(pixels); !box.IsEmpty()) boxes.push_back(box);
  }
}

// Any pairing of the two lists' quads that keeps their order will do: a pixel that no unpaired quad touches is
// covered by the same quads in the same order in both frames, so it comes out the same. The pairing below only tries
// to leave few quads unpaired, for a small damage; it cannot make it wrong.
std::vector<Damage::Box> Damage::Between(std::span<const Footprint> before, std::span<const Footprint> after,
                                         const Box& screen) {
  std::vector<Box> changed;
  const auto find = [](std::span<const Footprint> list, std::size_t from, const Footprint& wanted) {
    const std::size_t end = std::min(list.size(), from + kLookAhead);
    for (std::size_t at = from; at < end; ++at) {
      if (list[at] == wanted) return at - from;
    }
    return std::numeric_limits<std::size_t>::max();
  };
  std::size_t old = 0;
  std::size_t now = 0;
  while (old < before.size() && now < after.size()) {
    if (before[old] == after[now]) {
      ++old;
      ++now;
      continue;
    }
    const std::size_t added = find(after, now + 1, before[old]);
    const std::size_t removed = find(before, old + 1, after[now]);
    if (added == std::numeric_limits<std::size_t>::max() && removed == added) {
      before[old++].AddInked(changed);
      after[now++].AddInked(changed);
    } else if (added <= removed) {
      for (std::size_t i = 0; i <= added; ++i) after[now++].AddInked(changed);
    } else {
      for (std::size_t i = 0; i <= removed; ++i) before[old++].AddInked(changed);
    }
  }
  for (; old < before.size(); ++old) before[old].AddInked(changed);
  for (; now < after.size(); ++now) after[now].AddInked(changed);
  return Merged(changed, screen);
}

std::vector<Damage::Box> Damage::Merged(std::span<const Box> boxes, const Box& screen) {
  std::vector<Box> kept;
  for (const Box& box : boxes) {
    const Box shown = box.Intersection(screen);
    if (shown.IsEmpty()) continue;
    Gather(kept, shown);
    if (kept.size() > kGathered) MergeClosest(kept);
  }
  while (kept.size() > kMostBoxes) MergeClosest(kept);
  long covered = 0;
  for (const Box& box : kept) covered += Area(box);
  if (covered * 100 > Area(screen) * kMostOfTheScreenPercent) return {screen};
  return kept;
}

}  // namespace vx
