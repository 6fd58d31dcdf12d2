/*
 * Draws single words such as "Great" and "Next" as WebP pictures, for one language per call. A
 * table pairs each output name with a text key, a shape and a set of colours. The text found under
 * the key is measured once, shrunk if it is too tall, and then stacked on a canvas from back to
 * front.
 */
#include "pack/Lettering.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Typesetter.h"
#include "pack/Canvas.h"
#include "pack/UiTexts.h"

namespace vx {
namespace {

struct Shape {
  Vec2 size;
  float fontSize;
  float outline;
  float rim;   ///< a white line around the outline
  float drop;  ///< how far the letters' side shows below them
};

constexpr Shape kBanner{{760, 220}, 150, 17, 7, 10};
constexpr Shape kTitle{{440, 110}, 74, 6, 0, 4};
constexpr Shape kButton{{260, 100}, 60, 5, 0, 3};

struct Paint {
  Color top;
  Color bottom;
  Color outline;
};

constexpr Paint kGolden{Color::Hex(0xfff27a), Color::Hex(0xffa21f), Color::Hex(0xa34a06)};
constexpr Paint kGreen{Color::Hex(0xd2fb7c), Color::Hex(0x54c42e), Color::Hex(0x226b16)};
constexpr Paint kBlue{Color::Hex(0xbdeeff), Color::Hex(0x3f9ff7), Color::Hex(0x174b96)};
constexpr Paint kOnRed{kWhite, kWhite, Color::Hex(0xa32620)};
constexpr Paint kOnGreen{kWhite, kWhite, Color::Hex(0x2a7a1c)};

constexpr struct Picture {
  const char* name;
  const char* textKey;
  Shape shape;
  Paint paint;
} kPictures[] = {
    {"excellent", "Excellent", kBanner, kGolden},
    {"great", "Great", kBanner, kGreen},
    {"good", "Good", kBanner, kBlue},
    {"title/excellent", "Excellent", kTitle, kOnRed},
    {"title/great", "Great", kTitle, kOnRed},
    {"title/good", "Good", kTitle, kOnRed},
    {"button/next", "Next", kButton, kOnRed},
    {"button/next1", "Next", kButton, kOnGreen},
};

constexpr Color kShadow = kBlack.WithAlpha(0.3f);

std::string Letter(const std::string& text, const Shape& shape, const Paint& paint, const Typesetter& typesetter) {
  const float edge = shape.outline + shape.rim;
  // Both sides leave room for the outline, the rim and the drop: a banner keeps 760 - 2 * (24 +
  // 10) = 692, a button 260 - 2 * (5 + 3) = 244.
  const Vec2 box{shape.size.x - 2 * (edge + shape.drop), 0};

  // The box only limits the width. Accents, stacked marks and tails are measured, and make the whole word smaller.
  const Bitmap ink = typesetter.Draw(text, {.size = shape.fontSize, .outlineWidth = edge}, kWhite, box, 1);
  const float reach = ink.height / 2.0f + std::abs(ink.offset.y);
  // A banner has 220 / 2 - 10 - 1 = 99 on either side of its middle, so a reach of 132 gives 0.75.
  // A reach of 90 stays at 1, as words are never enlarged.
  const float scale = std::min(1.0f, (shape.size.y / 2 - shape.drop - 1) / reach);

  Canvas canvas(shape.size);
  const auto letters = [&](const Paint& colors, float outline) {
    const TextStyle style{
        .size = shape.fontSize, .outlineColor = colors.outline, .outlineWidth = outline, .bottomColor = colors.bottom};
    return typesetter.Draw(text, style, colors.top, box, scale);
  };
  const auto slab = [&](Color color, float outline) {
    const Bitmap silhouette = letters({color, color, color}, outline);
    // Copies one unit apart form a solid side: a drop of 10 takes eleven, from 0 to 10.
    for (float height = 0; height <= shape.drop; ++height) canvas.Draw(silhouette, {0, height});
  };

  // The order matters, as later layers cover earlier ones. The coloured face comes last, at the
  // offset of the slab's last copy, so the lower copies show as its side. Without a rim there is
  // no shadow either.
  if (shape.rim > 0) {
    canvas.Draw(letters({kBlack, kBlack, kShadow}, edge), {0, -shape.drop});
    slab(kWhite, edge);
  }
  slab(paint.outline, shape.outline);
  canvas.Draw(letters(paint, shape.outline), {0, shape.drop});
  return canvas.ToWebp();
}

}  // namespace

PackedFiles LetterPictures(const std::string& language, const UiTexts& texts, const Typesetter& typesetter,
                           Content& content) {
  PackedFiles files;
  for (const Picture& picture : kPictures) {
    const std::string path = fmt::format("Language/{}/{}.webp", language, picture.name);
    if (const std::string* text = texts.Find(picture.textKey)) {
      files[path] = Letter(*text, picture.shape, picture.paint, typesetter);
    } else {
      // Noted for each picture, so a missing "Next" is reported for button/next and again for
      // button/next1.
      content.Refuse(content.PathOf("texts/" + language),
                     fmt::format("{} needs the key \"{}\"", path, picture.textKey));
    }
  }
  return files;
}

}  // namespace vx
