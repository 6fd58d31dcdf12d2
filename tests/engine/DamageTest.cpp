/*
 * Checks which parts of the screen are redrawn. `Ink::Of` finds the boxes of a bitmap that are not
 * clear, `Footprint::AddInked` moves them to their place on the output, and `Damage::Merged` joins
 * the boxes where that costs little. The tests take these stages one by one, with rectangles small
 * enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/Damage.h"
#include "engine/draw/Ink.h"

namespace vx {
namespace {

using Box = Damage::Box;
const Box kScreen{0, 0, 540, 960};

// Sorts by row and then column, so that the tests do not depend on the order in which boxes are
// returned.
std::vector<Box> Sorted(std::vector<Box> boxes) {
  std::ranges::sort(boxes, {}, [](const Box& box) { return std::pair(box.y, box.x); });
  return boxes;
}

/// Whether every pixel of `boxes` on the screen lies in one of `cover`.
bool Covers(const std::vector<Box>& cover, const std::vector<Box>& boxes) {
  // One flag per screen pixel. The boxes of `cover` are painted first and the others compared with
  // them, and clipping to the screen keeps the index within the vector.
  std::vector<bool> covered(static_cast<std::size_t>(kScreen.width) * kScreen.height);
  const auto each = [](const Box& box, auto&& pixel) {
    const Box shown = box.Intersection(kScreen);
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
      for (int x = shown.x; x < shown.x + shown.width; ++x) pixel(static_cast<std::size_t>(y) * kScreen.width + x);
    }
  };
  for (const Box& box : cover) each(box, [&](std::size_t at) { covered[at] = true; });
  bool all = true;
  for (const Box& box : boxes) each(box, [&](std::size_t at) { all = all && covered[at]; });
  return all;
}

/// Small boxes a `step` apart in rows and columns, as scattered stars.
std::vector<Box> Grid(int count, int step, int side) {
  std::vector<Box> boxes;
  // Eight boxes to a row: with a step of 60, box 9 lies at (60, 60).
  for (int i = 0; i < count; ++i) boxes.push_back({i % 8 * step, i / 8 * step, side, side});
  return boxes;
}

TEST(Damage, MergesOnlyBoxesThatBelongTogether) {
  struct Case {
    std::string what;
    std::vector<Box> boxes;
    std::vector<Box> merged;
  };
  // Joining is weighed by area. Across the thin gap one box has 3000 pixels instead of 2000, which
  // is accepted, while across the wide one it would have 21000. The two large boxes cover 324000
  // of 518400 pixels, enough to take the whole screen.
  const std::vector<Case> cases{
      {"scattered stars stay apart", Grid(30, 60, 9), Grid(30, 60, 9)},
      {"overlapping boxes are one", {{0, 0, 20, 20}, {10, 10, 20, 20}}, {{0, 0, 30, 30}}},
      {"boxes a pixel apart are one", {{0, 0, 20, 20}, {21, 0, 20, 20}}, {{0, 0, 41, 20}}},
      {"a thin gap costs less than a second box", {{0, 0, 100, 10}, {0, 20, 100, 10}}, {{0, 0, 100, 30}}},
      {"boxes far apart stay apart", {{0, 0, 100, 10}, {0, 200, 100, 10}}, {{0, 0, 100, 10}, {0, 200, 100, 10}}},
      {"three that one joins are one", {{0, 0, 10, 10}, {40, 0, 10, 10}, {5, 0, 40, 5}}, {{0, 0, 50, 10}}},
      {"most of the screen is the screen", {{0, 0, 540, 300}, {0, 400, 540, 300}}, {kScreen}},
      {"beyond the screen is nothing", {{-50, -50, 10, 10}, {600, 0, 10, 10}}, {}},
      {"within the screen only", {{530, 950, 20, 20}}, {{530, 950, 10, 10}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sorted(Damage::Merged(c.boxes, kScreen)), Sorted(c.merged)) << c.what;
  }
}

TEST(Damage, ManyScatteredBoxesBecomeAFewThatStillCoverThemAll) {
  // Row 16 would start at y = 960, below the screen, so the cover is checked for the first 128
  // stars.
  const std::vector<Box> stars = Grid(200, 60, 3);
  const std::vector<Box> merged = Damage::Merged(stars, kScreen);
  EXPECT_LE(merged.size(), Damage::kMostBoxes);
  EXPECT_NE(merged, std::vector<Box>{kScreen}) << "600 of half a million pixels are not most of the screen";
  EXPECT_TRUE(Covers(merged, stars));
}

/// A clear bitmap with a few inked pixels.
struct Bitmap {
  // The pixels start as zero, which is clear.
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
  void Ink(const Box& box, std::uint32_t pixel = 0x80404040) {
    for (int y = box.y; y < box.y + box.height; ++y) {
      for (int x = box.x; x < box.x + box.width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = pixel;
    }
  }
  // Within this struct `Ink` means the method above, so the class needs its namespace.
  std::shared_ptr<const vx::Ink> Map() const { return vx::Ink::Of(pixels.data(), width, height, width); }

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

TEST(Ink, HoldsTheBoxesAroundTheInkAndNoClearSpace) {
  Bitmap sky(200, 100);
  sky.Ink({10, 10, 3, 3});
  sky.Ink({150, 80, 1, 1}, 0x01000000);  // faint, but not clear
  // Covers y from 14 to 43 and so crosses the tile edge at 16: two rows fall to the box of the dot
  // above, and 28 make a box of their own.
  sky.Ink({30, 14, 20, 30});             // across tiles
  const std::shared_ptr<const Ink> ink = sky.Map();
  ASSERT_TRUE(ink);
  const std::vector<Box> boxes(ink->Boxes().begin(), ink->Boxes().end());
  // The first row of tiles holds the dot and the top of the block, drawn in to their edges; the block goes on below.
  EXPECT_EQ(Sorted(boxes), Sorted({{10, 10, 40, 6}, {30, 16, 20, 28}, {150, 80, 1, 1}}));

  // An empty map and no map mean opposite things: the first has nothing to redraw, while a null
  // pointer makes the whole picture count.
  EXPECT_TRUE(Bitmap(200, 100).Map()->Boxes().empty()) << "a clear picture damages nothing";
  EXPECT_FALSE(Bitmap(64, 64).Map()) << "a small picture counts whole";
  Bitmap cloud(200, 100);
  cloud.Ink({0, 0, 200, 90});
  EXPECT_FALSE(cloud.Map()) << "a picture inked nearly all over counts whole";
}

TEST(Ink, IsPlacedWithItsQuadAndGrownForFiltering) {
  Bitmap sky(200, 100);
  sky.Ink({10, 10, 3, 3});
  sky.Ink({150, 80, 2, 2});
  Damage::Footprint footprint{.pixels = {0, 0, 540, 960}, .ink = sky.Map(), .source = {0, 0, 200, 100}};
  cairo_matrix_init_translate(&footprint.toOutput, 100.5, 50);
  std::vector<Box> boxes;
  footprint.AddInked(boxes);
  // Each side grows by two pixels and is then rounded outwards. The first star spans x from 110.5
  // to 113.5, so 108.5 to 115.5, and the box runs from 108 to 116, 8 wide. Its y from 60 to 63
  // becomes 58 to 65.
  EXPECT_EQ(Sorted(boxes), Sorted({{108, 58, 8, 7}, {248, 128, 7, 6}}));

  // Cropped to its right half, and clipped above the second star.
  footprint.source = {100, 0, 100, 100};
  footprint.pixels = {0, 0, 540, 130};
  // `AddInked` appends to the list, so the earlier boxes must go first.
  boxes.clear();
  footprint.AddInked(boxes);
  // The first star lies outside the crop. The second is 50 pixels into it, so it starts at 150.5
  // and its box at 148, and of its six rows from 128 the clip at 130 leaves two.
  EXPECT_EQ(boxes, (std::vector<Box>{{148, 128, 7, 2}}));
}

}  // namespace
}  // namespace vx
