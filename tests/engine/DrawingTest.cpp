/*
 * Checks what the engine draws, either by painting the stage into an Offscreen and reading pixels
 * back, or by comparing draw lists, bitmaps and text metrics directly. Canvas points are measured
 * from the centre with y upwards, and the Offscreens are 540 by 960, so one canvas unit is half a
 * pixel. An Offscreen keeps state between draws, so the tests about reuse depend on the order of
 * their draws and on which screen they use. Small Artwork classes put on the stage through a
 * component record how often, and on which thread, a picture is rasterised.
 */
#include <glm/common.hpp>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/Resources.h"
#include "engine/draw/LineBreaks.h"
#include "engine/draw/Markup.h"
#include "engine/draw/Offscreen.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Typesetter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Strings.h"

namespace vx {
namespace {

// Its pixel helper draws on one Offscreen for the whole test, so a test that compares a fresh
// screen with a used one has to make its own.
class Drawing : public EngineTest {
 protected:
  // Leaves the position alone, so the image sits at its parent's centre until moved, painted over
  // the siblings added before it. The Image is returned so that a test can change it between
  // draws.
  Image& AddImage(Object& parent, Sprite sprite, Vec2 size, Color color = kWhite) {
    auto& image = parent.AddChild("image").Add<Image>(std::move(sprite));
    image.object().size = size;
    image.color = color;
    return image;
  }
  /// The colour at a point of the canvas, drawn at half size.
  std::uint32_t ColorAt(Vec2 point) {
    // Draws the stage anew on each call, so changes made since the last call show without a
    // Step().
    offscreen_.Draw(*stage);
    // Halved because the viewport's screen is twice the size of the Offscreen: the canvas centre
    // becomes pixel (270, 480).
    const glm::ivec2 pixel = stage->viewport.CanvasToScreen(point) / 2.0f;
    return offscreen_.PixelAt(pixel.x, pixel.y);
  }
  // Collects what would be painted without painting it, so two frames can be compared without
  // pixels.
  DrawList Frame() {
    DrawList list;
    Painter::List(stage->root(), stage->viewport.CanvasSize(), list);
    return list;
  }
  const Typesetter& typesetter() { return stage->resources.typesetter(); }

 private:
  Offscreen offscreen_{{540, 960}};
};

TEST_F(Drawing, OrderOpacityClippingAndFillDecideThePixels) {
  AddImage(stage->root(), Sprite::Solid(), {800, 800}, Color::Hex(0x0000ff));
  Object& window = stage->root().AddChild("window");
  window.size = {400, 400};
  window.clips = true;
  AddImage(window, stage->resources.LoadSprite("ui/box"), {800, 800}, Color::Hex(0xff0000)).fill = 0.5f;
  const auto isRed = [](std::uint32_t color) { return color >> 16 > 250 && (color & 0xff) < 5; };
  EXPECT_TRUE(isRed(ColorAt({-100, 100})));
  EXPECT_EQ(ColorAt({100, 100}), 0x0000ff) << "beyond the fill";
  EXPECT_EQ(ColorAt({-100, 300}), 0x0000ff) << "clipped";
  window.opacity = 0.5f;
  // Half of 255 over a background without red gives about 128, which also shows that a parent's
  // opacity reaches its children.
  EXPECT_NEAR(ColorAt({-100, 100}) >> 16, 128, 3);
}

// Each expected channel is the colour's share plus what is left of the white: blue at 0.5 keeps
// its 255 and leaves red and green at about 128, and black at 0.75 leaves 255 * 0.25, about 64 or
// 0x40.
TEST_F(Drawing, TranslucentRectanglesOfAnyColourAndSizeBlend) {
  AddImage(stage->root(), Sprite::Solid(), {4000, 4000}, Color::Hex(0xffffff));
  Image& shade = AddImage(stage->root(), Sprite::Solid(), {600, 600});
  const auto near = [](std::uint32_t color, std::uint32_t expected) {
    for (const int shift : {0, 8, 16}) {
      // Taken channel by channel, since an error of 1 in red would be 65536 in the packed number.
      // The casts to int keep a negative difference from wrapping.
      if (std::abs(static_cast<int>(color >> shift & 0xff) - static_cast<int>(expected >> shift & 0xff)) > 2) {
        return false;
      }
    }
    return true;
  };
  // More colours than are kept as pictures, and one larger than the screen.
  const std::tuple<Color, Vec2, std::uint32_t> cases[]{{Color::Hex(0x000000, 0.5f), {600, 600}, 0x808080},
                                                       {Color::Hex(0xff0000, 0.25f), {600, 600}, 0xffbfbf},
                                                       {Color::Hex(0x0000ff, 0.5f), {600, 600}, 0x8080ff},
                                                       {Color::Hex(0x000000, 0.75f), {5000, 9000}, 0x404040}};
  for (const auto& [color, size, expected] : cases) {
    shade.color = color;
    shade.object().size = size;
    EXPECT_PRED2(near, ColorAt({0, 0}), expected) << std::hex << expected;
    // A square of 600 ends 300 units from the centre and leaves this point white; the one of 5000
    // by 9000 covers it.
    EXPECT_PRED2(near, ColorAt({500, 900}), size.x > 1080 ? expected : 0xffffff) << std::hex << expected;
  }
}

// The image reaches 500 units from the centre. One unit in from the corner must still be empty and
// 20 units in must be painted, which a corner stretched along with the middle would not manage.
TEST_F(Drawing, ANineSliceKeepsItsCornersHoweverFarItStretches) {
  AddImage(stage->root(), stage->resources.LoadSprite("ui/box"), {1000, 1000});
  EXPECT_EQ(ColorAt({-499, 499}), 0);
  // Compared as one number, this asks for a red byte of at least 0xf0.
  EXPECT_GT(ColorAt({-480, 480}), 0xf00000);
}

// The lists are compared by value, so a frame that merely passes must leave no trace in them,
// while a new text of the same length must.
TEST_F(Drawing, AStillScreenListsTheSameFrameAgain) {
  auto& label = stage->root().AddChild("label").Add<Label>("12");
  const DrawList first = Frame();
  Step();
  EXPECT_EQ(Frame(), first);
  label.text = "13";
  EXPECT_NE(Frame(), first);
}

/// The largest difference in any colour channel between two screens.
int LargestDifference(const Offscreen& one, const Offscreen& other) {
  int largest = 0;
  // The bounds are fixed, so both screens have to be 540 by 960.
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      const std::uint32_t a = one.PixelAt(x, y);
      const std::uint32_t b = other.PixelAt(x, y);
      for (const int shift : {0, 8, 16}) {
        largest =
            std::max(largest, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
      }
    }
  }
  return largest;
}

// One screen meets all five pictures in a single draw, the other gets one more picture with each
// draw. Its last draw shows the same five, so the two screens must then agree exactly.
TEST_F(Drawing, PicturesRasterisedTogetherLookAsWhenEachComesAlone) {
  const std::pair<const char*, Color> pictures[]{{"ui/box", kWhite},
                                                 {"ui/glow", Color::Hex(0xffd84a)},
                                                 {"ui/glow", Color::Hex(0x8be04e)},
                                                 {"ui/rays", Color::Hex(0xffe066, 0.8f)},
                                                 {"ui/star", Color::Hex(0x6cc7ff)}};
  std::vector<Object*> shown;
  for (const auto& [name, color] : pictures) {
    Image& image = AddImage(stage->root(), stage->resources.LoadSprite(name), {600, 600}, color);
    // The count of pictures placed so far turns them by 0, 20, 40, 60 and 80 degrees.
    image.object().rotation = shown.size() * 20.0f;
    shown.push_back(&image.object());
  }
  Offscreen together({540, 960});
  together.Draw(*stage);

  Offscreen alone({540, 960});
  // All are hidden first, then switched on one by one and left on, so that the last draw shows the
  // full set again.
  for (Object* object : shown) object->SetActive(false);
  for (Object* object : shown) {
    object->SetActive(true);
    alone.Draw(*stage);
  }
  EXPECT_EQ(LargestDifference(together, alone), 0);
}

// The offset counts too: equal pixels placed elsewhere are a different bitmap.
bool Same(const Bitmap& a, const Bitmap& b) {
  return a.width == b.width && a.height == b.height && a.offset == b.offset && a.pixels == b.pixels;
}

TEST_F(Drawing, APictureDecodedAheadHasThePixelsOfOneDecodedWhenAskedFor) {
  constexpr Vec2 kSize{300, 180};
  constexpr Vec2 kOtherSize{520, 240};
  constexpr float kPixelsPerUnit = 0.7f;
  // A plain picture and a nine-slice.
  for (const char* name : {"ui/glow", "ui/box"}) {
    SCOPED_TRACE(name);
    const std::shared_ptr<const Artwork> artwork = stage->resources.LoadSprite(name).artwork();
    // The three bitmaps to compare with are made before this artwork's first Prepare(), so none
    // can come from a decode begun ahead.
    const Bitmap plain = artwork->Rasterize(kSize, kPixelsPerUnit);
    const Bitmap other = artwork->Rasterize(kOtherSize, kPixelsPerUnit);
    const Bitmap coarser = artwork->Rasterize(kSize, kPixelsPerUnit / 2);

    // Held in a variable because the decode can be taken up only while its handle lives.
    const auto ahead = artwork->Prepare(kSize, kPixelsPerUnit);
    ASSERT_NE(ahead, nullptr);
    // Another size and another scale are asked for while the prepared decode still waits. They
    // must neither receive its pixels nor spoil it for the matching request that follows.
    EXPECT_TRUE(Same(artwork->Rasterize(kOtherSize, kPixelsPerUnit), other));
    EXPECT_TRUE(Same(artwork->Rasterize(kSize, kPixelsPerUnit / 2), coarser));
    EXPECT_TRUE(Same(artwork->Rasterize(kSize, kPixelsPerUnit), plain));
    EXPECT_TRUE(Same(artwork->Rasterize(kSize, kPixelsPerUnit), plain)) << "once taken, decoded afresh";

    // The renderer's helpers may all ask at once.
    const auto again = artwork->Prepare(kSize, kPixelsPerUnit);
    // Sized before the threads start: each writes to its own element, and the elements must not
    // move meanwhile.
    std::vector<Bitmap> decoded(4);
    {
      // The threads are joined when this vector goes at the end of the block, so the bitmaps are
      // complete before they are compared.
      std::vector<std::jthread> helpers;
      for (Bitmap& each : decoded) helpers.emplace_back([&] { each = artwork->Rasterize(kSize, kPixelsPerUnit); });
    }
    for (const Bitmap& each : decoded) EXPECT_TRUE(Same(each, plain));
  }
}

// Prepare() and the request for 200 by 100 decode once each, and the first request for 200 by 200
// takes up the prepared decode, which makes 2. The next finds nothing waiting and makes 3.
TEST_F(Drawing, ADecodeBegunAheadServesOnceAndOnlyItsOwnSize) {
  // A damaged picture logs each decode, which shows when one is taken up rather than done again.
  std::string bytes = files::Read(stage->resources.FileOf("ui/glow", ".webp")).value();
  // Half of the bytes still make an Artwork, but one whose decoding fails and is logged.
  bytes.resize(bytes.size() / 2);
  const std::shared_ptr<const Artwork> artwork = Sprite("damaged", bytes).artwork();
  ASSERT_NE(artwork, nullptr);
  const auto decodes = [&] { return log.Count("Cannot decode the sprite damaged"); };

  auto ahead = artwork->Prepare({200, 200}, 1);
  artwork->Rasterize({200, 100}, 1);
  artwork->Rasterize({200, 200}, 1);
  EXPECT_EQ(decodes(), 2) << "another size decodes afresh, and the one begun ahead serves its own";
  artwork->Rasterize({200, 200}, 1);
  EXPECT_EQ(decodes(), 3) << "it serves once";

  ahead = artwork->Prepare({200, 200}, 1);
  // The decode must have been logged by the time its handle is gone, which makes 4. The request
  // below cannot take it up and makes 5.
  ahead.reset();
  EXPECT_EQ(decodes(), 4);
  artwork->Rasterize({200, 200}, 1);
  EXPECT_EQ(decodes(), 5) << "one whose handle is gone is gone too";
}

// The tint is the first colour on one screen and the sixth on the other, so it may reach the
// pixels by different routes. A difference of 2 in a channel leaves room for their rounding.
TEST_F(Drawing, AColourInThePixelsLooksAsTheRenderersTint) {
  constexpr Color kTint = Color::Hex(0xb48cff, 0.6f);
  Image& glow = AddImage(stage->root(), stage->resources.LoadSprite("ui/glow"), {900, 900});
  Offscreen fresh({540, 960});
  glow.color = kTint;
  fresh.Draw(*stage);

  // After a few colours of one picture, the renderer tints it as it copies it.
  Offscreen worn({540, 960});
  for (const std::uint32_t other : {0xff0000, 0x00ff00, 0x0000ff, 0x808080, 0x404040}) {
    glow.color = Color::Hex(other);
    worn.Draw(*stage);
  }
  glow.color = kTint;
  worn.Draw(*stage);
  EXPECT_LE(LargestDifference(fresh, worn), 2);
}

TEST_F(Drawing, ManyColoursOfOnePictureInOneFrameEachKeepTheirOwn) {
  // Behind them, enough to paint that the frame is shared out among threads.
  AddImage(stage->root(), Sprite::Solid(), {4000, 4000}, kBlack);
  constexpr std::uint32_t kTints[]{0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff, 0x00ffff, 0x808080, 0xff8000};
  std::vector<Image*> boxes;
  for (std::size_t i = 0; i < std::size(kTints); ++i) {
    Image& box = AddImage(stage->root(), stage->resources.LoadSprite("ui/box"), {200, 200});
    // The integer division i / 2 gives rows at 600, 300, 0 and -300, with columns at -200 and 200.
    // Turned by 10 degrees, a box of 200 spans about 232 units, so neighbours do not overlap.
    box.object().position = {i % 2 == 0 ? -200.0f : 200.0f, 600.0f - 300.0f * static_cast<float>(i / 2)};
    box.object().rotation = 10;
    boxes.push_back(&box);
  }
  // Read while the boxes are still white, this is the picture's own colour at its middle, which
  // the tints are then measured against.
  const std::uint32_t middle = ColorAt(boxes[0]->object().position);
  // More colours than go into pixels, so most are applied as the frame is drawn.
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->color = Color::Hex(kTints[i]);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Each call redraws the frame with all eight tints in it, so a tint that spilled over to
    // another box would show.
    const std::uint32_t shown = ColorAt(boxes[i]->object().position);
    for (const int shift : {0, 8, 16}) {
      // A tint scales each channel by itself: 255 under 0x80 gives 255 * 128 / 255 = 128, and
      // under 0x00 it gives 0.
      const int expected = static_cast<int>((middle >> shift & 0xff) * (kTints[i] >> shift & 0xff) / 255);
      EXPECT_NEAR(static_cast<int>(shown >> shift & 0xff), expected, 2) << std::hex << kTints[i];
    }
  }
}

/// A plain white picture that notes where it was rasterised.
class Noted final : public Artwork {
 public:
  explicit Noted(Scaling scaling = Scaling::Filtered) : Artwork(0x5eed, scaling) {}
  // The size is in canvas units, so 400 at 0.5 pixels per unit make 200 pixels. With all bits set
  // each pixel is opaque white, and any gap or blending in the drawn result stands out.
  Bitmap Rasterize(Vec2 size, float pixelsPerUnit) const override {
    // Needed because RasterizesOnAnyThread() lets several threads come here at once.
    const std::scoped_lock lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
    const glm::ivec2 pixels = glm::round(size * pixelsPerUnit);
    return {pixels.x, pixels.y, std::vector<std::uint32_t>(static_cast<std::size_t>(pixels.x) * pixels.y, ~0u)};
  }
  bool RasterizesOnAnyThread() const override { return true; }
  // Copies the list under the lock. Its length is the number of rasterisations so far.
  std::vector<std::thread::id> Threads() const {
    const std::scoped_lock lock(mutex_);
    return threads_;
  }

 private:
  // Mutable, like the list it guards, because Rasterize() is const but has to record its call.
  mutable std::mutex mutex_;
  mutable std::vector<std::thread::id> threads_;
};

// Paints an Artwork without a Sprite or an Image around it, centred on its object and at the
// object's size, so that a test can hand in its own picture.
struct Shows : Component {
  std::shared_ptr<const Artwork> artwork;
  void Draw(Painter& painter) override { painter.Paint(artwork, Rect::Around({}, object().size), kWhite); }
};

/// A clear picture with one small opaque square off its centre: large enough to keep a map of its ink.
class Speck final : public Artwork {
 public:
  Speck() : Artwork(0x5bec, Scaling::Filtered) {}
  // The vector starts out as zeros, which is clear. The square of 4 by 4 begins a third of the way
  // along each side, at 10 to 13 in a bitmap of 30, and fits from a side of 5 pixels upwards.
  Bitmap Rasterize(Vec2 size, float pixelsPerUnit) const override {
    const glm::ivec2 pixels = glm::round(size * pixelsPerUnit);
    Bitmap bitmap{pixels.x, pixels.y, std::vector<std::uint32_t>(static_cast<std::size_t>(pixels.x) * pixels.y)};
    for (int y = pixels.y / 3; y < pixels.y / 3 + 4; ++y) {
      for (int x = pixels.x / 3; x < pixels.x / 3 + 4; ++x)
        bitmap.pixels[static_cast<std::size_t>(y) * pixels.x + x] = ~0u;
    }
    return bitmap;
  }
};

// Both screens draw the same stage in each frame, one repainting what changed and the other
// everything. A part left stale or missed by the first shows as a difference.
TEST_F(Drawing, APictureThatChangesLooksTheSameDrawnOnlyWhereItChangedAsDrawnWhole) {
  struct Case {
    const char* what;
    Vec2 scale;
    float rotation;
    std::function<void(Object&, int)> change;
  };
  const auto fades = [](Object& card, int frame) { card.opacity = 1 - 0.1f * frame; };
  // 9 units are 4.5 pixels here, so every other frame puts the card half a pixel off the grid.
  const auto moves = [](Object& card, int frame) { card.position.x = 9.0f * frame; };
  const Case cases[]{
      {"fading, at its size", Vec2(1), 0, fades},
      {"fading, six times its size", Vec2(6), 0, fades},
      {"moving, six times its size", Vec2(6), 0, moves},
      {"moving, mirrored and five times its size", Vec2(-5, 5), 0, moves},
      {"fading, turned and six times its size", Vec2(6), 30, fades},
      {"moving, turned, mirrored and a fifth of its size", Vec2(0.2f, -0.2f), 75, moves},
  };
  for (const Case& c : cases) {
    Object& card = stage->root().AddChild("card");
    card.size = {300, 300};
    card.scale = c.scale;
    card.rotation = c.rotation;
    card.Add<Shows>().artwork = std::make_shared<Speck>();
    // Made outside the frame loop, as DrawChanged() builds on what the earlier frames left on this
    // screen.
    Offscreen changed({540, 960});
    Offscreen whole({540, 960}, Offscreen::Repaint::Whole);
    for (int frame = 0; frame < 6; ++frame) {
      c.change(card, frame);
      changed.DrawChanged(*stage);
      whole.Draw(*stage);
      EXPECT_TRUE(changed.LooksLike(whole)) << c.what << ", frame " << frame;
    }
    card.Destroy();
    // Destruction waits for the end of the frame. Without this step the card would still be on the
    // stage in the next case.
    Step();
  }
}

// At x = 2000 a card of 400 begins at 1800, well past the canvas edge at 540. The first draw must
// nevertheless get its picture rasterised, and the second must use that bitmap.
TEST_F(Drawing, APictureThatWaitsOutOfSightIsReadyWhenItComesIn) {
  const auto noted = std::make_shared<Noted>();
  Object& card = stage->root().AddChild("card");
  card.size = {400, 400};
  card.position = {2000, 0};
  card.Add<Shows>().artwork = noted;
  AddImage(stage->root(), Sprite::Solid(), {100, 100});
  Offscreen screen({540, 960});
  screen.Draw(*stage);
  card.position = {0, 0};
  screen.Draw(*stage);
  EXPECT_EQ(screen.PixelAt(270, 480), 0xffffff);
  const std::vector<std::thread::id> threads = noted->Threads();
  // Stops the test on a wrong count, so that threads[0] exists below. Its id must not be that of
  // the thread that draws.
  ASSERT_EQ(threads.size(), 1u) << "rasterised once";
  EXPECT_NE(threads[0], std::this_thread::get_id());
}

// The card passes through four scales, and the bitmap made for the first of them has to serve the
// rest.
TEST_F(Drawing, APictureThatGrowsIntoViewIsRasterisedOnce) {
  const auto noted = std::make_shared<Noted>(Artwork::Scaling::Stepped);
  Object& card = stage->root().AddChild("card");
  card.size = {400, 400};
  card.Add<Shows>().artwork = noted;
  Offscreen screen({540, 960});
  for (const float scale : {0.2f, 0.4f, 0.7f, 1.0f}) {
    card.scale = Vec2(scale);
    screen.Draw(*stage);
    EXPECT_EQ(screen.PixelAt(270, 480), 0xffffff) << scale;
  }
  EXPECT_EQ(noted->Threads().size(), 1u);
}

// A quarter of 101 pixels is 25.25. The picture has to settle on 25 whole pixels each way instead
// of leaving a faint border.
TEST_F(Drawing, AnOpaquePictureDrawnSmallKeepsItsEdges) {
  const auto noted = std::make_shared<Noted>(Artwork::Scaling::Stepped);
  Object& card = stage->root().AddChild("card");
  // 101 pixels at full size, which a quarter does not divide.
  card.size = {202, 202};
  card.scale = Vec2(0.25f);
  card.Add<Shows>().artwork = noted;
  Offscreen screen({540, 960});
  screen.Draw(*stage);
  int white = 0;
  for (int y = 440; y < 520; ++y) {
    for (int x = 230; x < 310; ++x) {
      const std::uint32_t pixel = screen.PixelAt(x, y);
      // A partly covered edge pixel would be grey, so pure black and pure white are all that pass.
      ASSERT_TRUE(pixel == 0 || pixel == 0xffffff) << std::hex << pixel << " at " << std::dec << x << ", " << y;
      white += pixel == 0xffffff;
    }
  }
  EXPECT_EQ(white, 25 * 25);
}

// The card is 1500 pixels wide at full size and 450 as drawn. When it comes back its full-size
// bitmap may be gone, and the smaller one must do without another rasterisation.
TEST_F(Drawing, APictureThatLeavesSightIsNotRasterisedAgainWhileItsSmallerBitmapIsKept) {
  const auto noted = std::make_shared<Noted>(Artwork::Scaling::Stepped);
  Object& card = stage->root().AddChild("card");
  card.size = {3000, 3000};
  card.scale = Vec2(0.3f);
  card.Add<Shows>().artwork = noted;
  {
    // This screen ends with the block, before the rasterisations are counted.
    Offscreen screen({540, 960});
    screen.Draw(*stage);
    screen.Draw(*stage);
    // It leaves, and a large picture takes the place of its full-size bitmap, which was used the longest ago.
    card.position = {3000, 0};
    AddImage(stage->root(), stage->resources.LoadSprite("ui/box"), {5000, 5000});
    for (int i = 0; i < 2; ++i) screen.Draw(*stage);
    card.position = {0, 0};
    screen.Draw(*stage);
  }
  EXPECT_EQ(noted->Threads().size(), 1u);
}

TEST_F(Drawing, APictureTooWideForABitmapIsLoggedAndLeftOutUntilItIsDrawnSmaller) {
  // 40,000 pixels wide on this screen; a third of its size is drawn from a bitmap of half as many.
  Image& strip = AddImage(stage->root(), stage->resources.LoadSprite("ui/box"), {80000, 200});
  // Drawn twice on purpose: the picture is left out both times, but the log below must hold a
  // single line.
  EXPECT_EQ(ColorAt({0, 0}), 0u);
  EXPECT_EQ(ColorAt({0, 0}), 0u);
  EXPECT_EQ(log.Count("40000 x 100"), 1);
  strip.object().scale = Vec2(0.3f);
  EXPECT_GT(ColorAt({0, 0}), 0xf0f0f0u);
}

// Both images ask for the same missing name, and the second request must not log it again.
TEST_F(Drawing, AMissingSpriteIsLoggedOnceAndDrawsNothing) {
  for (int i = 0; i < 2; ++i) AddImage(stage->root(), stage->resources.LoadSprite("no/such"), {100, 100});
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(log.Count("no/such"), 1);
}

TEST_F(Drawing, EveryScriptHasItsGlyphsAtTheSizeAskedFor) {
  for (const char* text : {"Zażółć Příliš Őű", "Загадка", "なぞなぞ漢字", "수수께끼", "ปริศนา", "पहेली", "لغز", "🦉"}) {
    EXPECT_EQ(typesetter().Measure(text, {}, {}).missingGlyphs, 0) << text;
    const Bitmap bitmap = typesetter().Draw(text, {.size = 40}, kWhite, {}, 1);
    // Loose bounds around the 40 asked for, since scripts differ in height; glyphs drawn at some
    // other size would fall outside.
    EXPECT_THAT(bitmap.height, testing::AllOf(testing::Gt(25), testing::Lt(70))) << text;
  }
  // Joined, the three letters must be more than a tenth narrower than three standing alone.
  EXPECT_LT(typesetter().Measure("سسس", {}, {}).size.x, 3 * typesetter().Measure("س", {}, {}).size.x * 0.9f)
      << "Arabic letters join";
}

// The two typesetters belong to different Resources. Comparing outlined bitmaps instead of metrics
// also catches a difference in glyph shape, placing or outline.
TEST_F(Drawing, FontsLoadedAheadSetTextAsFontsLoadedWhenFirstNeeded) {
  Resources early(Platform::Get().folders.assets);
  early.PrepareTypesetter();
  // Waited for before the stage's own typesetter is made, as in the game, where nothing else sets text meanwhile.
  const Typesetter& ahead = early.typesetter();
  const TextStyle style{.size = 60, .outlineColor = kBlack, .outlineWidth = 4};
  for (const char* text : {"VEXTORA 42%", "수수께끼", "لغز"}) {
    EXPECT_TRUE(Same(ahead.Draw(text, style, kWhite, {}, 0.5f), typesetter().Draw(text, style, kWhite, {}, 0.5f)))
        << text;
  }
}

TEST_F(Drawing, TextWrapsAndThenShrinksUntilItFits) {
  const std::string riddle = "I grow shorter the longer I work, and I weep while I light your way.";
  // This box has room for three lines at full size, so the text may wrap but must not shrink.
  const TextMetrics roomy = typesetter().Measure(riddle, {.size = 60, .wraps = true}, {800, 400});
  EXPECT_EQ(roomy.fontSize, 60);
  EXPECT_EQ(roomy.lines, 3);
  // The second text is one long word without a blank to wrap at, so it has to shrink to get within
  // the width.
  for (const std::string& text : {riddle, std::string("Streichholzschächtelchen")}) {
    const TextMetrics tight = typesetter().Measure(text, {.size = 60, .wraps = true}, {500, 150});
    EXPECT_LT(tight.fontSize, 60);
    EXPECT_LE(tight.size.x, 500);
    EXPECT_LE(tight.size.y, 160);
  }
}

TEST_F(Drawing, AWrappedParagraphFillsItsLastLineRatherThanStrandATailThere) {
  struct Case {
    const char* head;
    const char* tail;
    const char* language;
  };
  for (const auto& [head, tail, language] : {Case{"ท้าทายราย", "วัน", "th"},
                                             {"「一」を足すと「百」になる色はど", "れ？", "ja"},
                                             {"كم عمر أحمد إذا كان عمر أخيه", " 25؟", "ar"},
                                             {"and I light your", " way.", "en"}}) {
    const std::string text = std::string(head) + tail;
    SCOPED_TRACE(text);
    const TextStyle style{.size = 60, .wraps = true, .language = language};
    // Just too narrow for the tail, which breaking as late as possible would leave alone on a second line.
    const float width = typesetter().Measure(head, style, {}).size.x + 1;
    // The height of 0 sets no limit, so needing a second line is no reason to shrink.
    const TextMetrics metrics = typesetter().Measure(text, style, {width, 0});
    EXPECT_EQ(metrics.lines, 2);
    EXPECT_EQ(metrics.fontSize, 60);
    EXPECT_LT(metrics.lineStarts.back(), strings::Length(head)) << "the last line holds more than the tail";
  }
}

TEST_F(Drawing, JapaneseBreaksBetweenPhrasesAndNeverInsideAWord) {
  // A bar marks every place where a line may start.
  for (const std::string phrased :
       {"雨の|日だけ、|頭の|上で|ぱっと|開く花は|なあに？",
        "首を|横に|ふってばかりなのに、|夏は|みんなに|好かれるのは？", "ほんの|少しの|貯金でも、|続ければ|大金に。",
        "お父さんが|食べ物を|真ん中に", "フラミンゴが|ピンク色なのは", "「はし」はどれ？|「ミルク」が",
        "噴火で|埋もれた|サグラダ・ファミリア"}) {
    SCOPED_TRACE(phrased);
    const std::string text = strings::Replaced(phrased, "|", "");
    // One entry per character, telling whether a line may start there. In the first text the entry
    // at 2 is set, as the third character opens the second phrase.
    const std::vector<bool> allowed = AllowedLineStarts(text, "ja");
    std::string marked;
    const std::vector<std::string> characters = strings::Characters(text);
    for (std::size_t place = 0; place < characters.size(); ++place) {
      // Place 0 gets no bar, since the text starts there anyway. Rebuilding the marked text
      // catches a missing break as well as one too many.
      marked += (place > 0 && allowed[place] ? "|" : "") + characters[place];
    }
    EXPECT_EQ(marked, phrased);
  }
}

TEST_F(Drawing, KoreanWrapsAtItsBlanks) {
  // At this size 420 units hold one of the words but not two, hence a line for each.
  EXPECT_EQ(typesetter().Measure("허수아비 허수아비 허수아비", {.size = 60, .wraps = true}, {420, 0}).lines, 3);
}

TEST_F(Drawing, WrappedArabicStartsAtTheRightWhateverItOpensWith) {
  // The offset is measured from the middle of the box, so its sign tells which half the text lies
  // in.
  const auto centre = [this](const std::string& text) {
    return typesetter().Draw(text, {.align = Align::Left, .wraps = true}, kWhite, {900, 100}, 1).offset.x;
  };
  EXPECT_LT(centre("3 keys"), 0);
  // Digits have no strong direction of their own, so neither a leading number nor a tag before it
  // may turn an Arabic paragraph into a left-to-right one.
  for (const char* text : {"مفاتيح", "3 مفاتيح", "<color=red>15</color> عملة"}) EXPECT_GT(centre(text), 0) << text;
}

// Unknown tags, bad values and closing tags with nothing to close stay in the text as written. A
// lone "<" stays too, without hiding the valid tag right after it.
TEST(Markup, OnlyColourAndSizeTagsAreMarkup) {
  const std::pair<const char*, const char*> cases[]{
      {"<color=#bd2800><size=60>15</size></color>/20", "15/20"},
      {"1 < 2 & <b>3</b> > 2", "1 < 2 & <b>3</b> > 2"},
      {"a <<color=red>b", "a <b"},
      {"</size><size=huge><size=-1><color=#12>", "</size><size=huge><size=-1><color=#12>"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(Markup(text).plain, plain);
  // The plain text is "xabcd". The colour covers "abc", from 1 up to but not including 4; the size
  // opens at 3, outlives the colour's closing tag and, never closed, runs to the end at 5.
  const Markup nested("x<color=#ff0000>ab<size=60>c</color>d");
  ASSERT_EQ(nested.spans.size(), 2);
  EXPECT_EQ(std::pair(nested.spans[0].begin, nested.spans[0].end), std::pair(1ul, 4ul));
  EXPECT_EQ(std::pair(nested.spans[1].begin, nested.spans[1].end), std::pair(3ul, 5ul));
}

}  // namespace
}  // namespace vx
