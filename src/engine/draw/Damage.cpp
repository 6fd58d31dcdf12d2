#include "engine/draw/Damage.h"

#include <algorithm>
#include <limits>

namespace vx {
namespace {

/// How far ahead in the other frame a quad is looked for, to tell one added or taken away from one that changed.
constexpr std::size_t kLookAhead = 32;
/// Boxes are gathered up to this many before the closest are merged, which keeps merging cheap in a frame where
/// hundreds of quads change.
constexpr std::size_t kGathered = 4 * Damage::kMostBoxes;
/// Beyond this share of the screen, painting it whole costs no more than painting the boxes.
constexpr long kMostOfTheScreenPercent = 50;

long Area(const Damage::Box& box) { return box.IsEmpty() ? 0 : static_cast<long>(box.width) * box.height; }

Damage::Box Around(const Damage::Box& a, const Damage::Box& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

/// Merges the two boxes whose box around them covers least beyond what they cover themselves.
void MergeClosest(std::vector<Damage::Box>& boxes) {
  std::size_t first = 0;
  std::size_t second = 1;
  long least = std::numeric_limits<long>::max();
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      const long waste = Area(Around(boxes[a], boxes[b])) - Area(boxes[a]) - Area(boxes[b]);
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
      changed.push_back(before[old++].pixels);
      changed.push_back(after[now++].pixels);
    } else if (added <= removed) {
      for (std::size_t i = 0; i <= added; ++i) changed.push_back(after[now++].pixels);
    } else {
      for (std::size_t i = 0; i <= removed; ++i) changed.push_back(before[old++].pixels);
    }
  }
  for (; old < before.size(); ++old) changed.push_back(before[old].pixels);
  for (; now < after.size(); ++now) changed.push_back(after[now].pixels);
  return Merged(changed, screen);
}

std::vector<Damage::Box> Damage::Merged(std::span<const Box> boxes, const Box& screen) {
  std::vector<Box> kept;
  for (const Box& box : boxes) {
    const Box shown = box.Intersection(screen);
    if (shown.IsEmpty()) continue;
    kept.push_back(shown);
    if (kept.size() > kGathered) MergeClosest(kept);
  }
  while (kept.size() > kMostBoxes) MergeClosest(kept);
  long covered = 0;
  for (const Box& box : kept) covered += Area(box);
  if (covered * 100 > Area(screen) * kMostOfTheScreenPercent) return {screen};
  return kept;
}

}  // namespace vx
