/*
 * Draws marks with Cairo, one over another in the order given, onto a canvas that is returned only
 * when no ink touches its border. PaintMarks moves a context to each mark's centre, turns and
 * mirrors it, and hands it to the painter for its kind, which draws about the origin. Marks count
 * y upwards and Cairo counts it downwards, so y and angles change sign on the way. Emoji and
 * lettering become bitmaps first; boxes and lines are Cairo paths.
 */
#include "pack/Painter.h"

#include <cairo.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Owned.h"
#include "engine/draw/Typesetter.h"
#include "pack/Content.h"

namespace vx {
namespace {

/// At this font size an emoji's bitmap is drawn pixel for pixel, so it is scaled only once, with the best filter.
constexpr float kEmojiFontSize = 109;
constexpr float kEmojiWidth = 136;

constexpr float kBoxEdge = 6;
constexpr float kArrowHead = 2.2f;  ///< in line widths

void SetColor(cairo_t* cairo, Color color) { cairo_set_source_rgb(cairo, color.r, color.g, color.b); }

// The functions below draw about the origin, with y down.

void Lay(cairo_t* cairo, Bitmap& bitmap, Vec2 centre, cairo_filter_t filter, float opacity) {
  const Vec2 corner = centre - Vec2{bitmap.width, bitmap.height} / 2.0f;
  cairo_set_source_surface(cairo, SurfaceOver(bitmap).get(), corner.x, corner.y);
  cairo_pattern_set_filter(cairo_get_source(cairo), filter);
  cairo_paint_with_alpha(cairo, opacity);
}

Bitmap Typeset(const std::string& text, const TextStyle& style, Color color, const Typesetter& typesetter) {
  if (typesetter.Measure(text, style, {}).missingGlyphs > 0) throw Refusal("the fonts lack a glyph of \"{}\"", text);
  return typesetter.Draw(text, style, color, {}, 1);
}

void PaintEmoji(cairo_t* cairo, const Mark& mark, const Typesetter& typesetter) {
  TextStyle style{.size = kEmojiFontSize};
  style.font = "emoji";
  Bitmap bitmap = Typeset(mark.text, style, kBlack, typesetter);
  // A sequence that the font does not join falls apart into its members.
  if (bitmap.width > 1.5f * kEmojiWidth) throw Refusal("\"{}\" is not one emoji of the font", mark.text);
  cairo_scale(cairo, mark.size / kEmojiWidth, mark.size / kEmojiWidth);
  Lay(cairo, bitmap, {}, CAIRO_FILTER_BEST, mark.opacity);
}

void PaintLettering(cairo_t* cairo, const Mark& mark, const Typesetter& typesetter) {
  // 4.5% of the font size within limits: size 130 gives 5.85, size 40 is raised from 1.8 to 2.5,
  // and size 200 is lowered from 9 to 8.
  const float outline = std::clamp(mark.size * 0.045f, 2.5f, 8.0f);
  TextStyle style{.size = mark.size, .outlineColor = mark.pigment.edge, .outlineWidth = outline};
  style.bottomColor = mark.pigment.bottom;
  style.shadowColor = mark.pigment.edge;
  style.shadowWidth = outline;
  style.shadowOffset = {0, -outline};
  Bitmap bitmap = Typeset(mark.text, style, mark.pigment.top, typesetter);
  Lay(cairo, bitmap, bitmap.offset * Vec2{1, -1}, CAIRO_FILTER_BILINEAR, mark.opacity);
}

void PaintBox(cairo_t* cairo, const Mark& mark) {
  constexpr double kQuarter = std::numbers::pi / 2;
  const Vec2 half = mark.extent / 2.0f;
  // Capped at half the shorter side, where the ends become half circles: a box of 100 x 40 with
  // size 24 gets radius 20.
  const float radius = std::min({mark.size, half.x, half.y});
  double angle = 0;
  // Starts at the lower right, since y points down. cairo_arc joins each arc to the end of the one
  // before, which gives the straight sides.
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    const Vec2 centre = corner * (half - radius);
    cairo_arc(cairo, centre.x, centre.y, radius, angle, angle + kQuarter);
    angle += kQuarter;
  }
  cairo_close_path(cairo);

  const Owned<cairo_pattern_t, cairo_pattern_destroy> fill(cairo_pattern_create_linear(0, -half.y, 0, half.y));
  const auto& [top, bottom, edge] = mark.pigment;
  cairo_pattern_add_color_stop_rgb(fill.get(), 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fill.get(), 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cairo, fill.get());
  // Keeps the path, so that the stroke below follows the same outline. Half of the stroke's width,
  // 3 units, falls outside the box's extent.
  cairo_fill_preserve(cairo);
  SetColor(cairo, edge);
  cairo_set_line_width(cairo, kBoxEdge);
  cairo_stroke(cairo);
}

void PaintLine(cairo_t* cairo, const Mark& mark) {
  const float tip = glm::length(mark.extent) / 2;
  // With the axis turned along the line, the rest is drawn level: an extent of 30,40 is 50 long
  // and runs from -25 to 25.
  cairo_rotate(cairo, -std::atan2(mark.extent.y, mark.extent.x));
  cairo_move_to(cairo, -tip, 0);
  cairo_line_to(cairo, tip, 0);
  if (mark.kind == Mark::Kind::Arrow) {
    const float head = kArrowHead * mark.size;
    cairo_move_to(cairo, tip - head, -head);
    cairo_line_to(cairo, tip, 0);
    cairo_line_to(cairo, tip - head, head);
  }
  SetColor(cairo, mark.pigment.bottom);
  cairo_set_line_width(cairo, mark.size);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo);
}

bool HasInkOnItsEdge(const Bitmap& bitmap) {
  const auto inked = [&](int x, int y) { return bitmap.pixels[y * bitmap.width + x] != 0; };
  for (int x = 0; x < bitmap.width; ++x) {
    if (inked(x, 0) || inked(x, bitmap.height - 1)) return true;
  }
  for (int y = 0; y < bitmap.height; ++y) {
    if (inked(0, y) || inked(bitmap.width - 1, y)) return true;
  }
  return false;
}

}  // namespace

Canvas PaintMarks(const std::vector<Mark>& marks, Vec2 size, const Typesetter& typesetter) {
  Canvas canvas(size);
  const auto surface = SurfaceOver(canvas.picture());
  for (const Mark& mark : marks) {
    // A mark wholly outside would leave no ink on the border for the last check to find, so its
    // centre is tested here. A centre exactly on the border passes.
    if (std::abs(mark.at.x) > size.x / 2 || std::abs(mark.at.y) > size.y / 2) {
      throw Refusal("a part lies outside the frame of {} x {}", size.x, size.y);
    }
    // A new context for each mark starts without the last one's transformations and path.
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    Vec2 centre = size / 2.0f + mark.at * Vec2{1, -1};
    if (mark.kind == Mark::Kind::Lettering) centre = glm::round(centre);  // whole pixels keep its edges sharp
    cairo_translate(cairo.get(), centre.x, centre.y);
    cairo_rotate(cairo.get(), -glm::radians(mark.turn));
    // Set last, so it applies first: the mark is flipped in its own axes and then turned.
    if (mark.mirrored) cairo_scale(cairo.get(), -1, 1);
    switch (mark.kind) {
      case Mark::Kind::Emoji: PaintEmoji(cairo.get(), mark, typesetter); break;
      case Mark::Kind::Lettering: PaintLettering(cairo.get(), mark, typesetter); break;
      case Mark::Kind::Box: PaintBox(cairo.get(), mark); break;
      case Mark::Kind::Line:
      case Mark::Kind::Arrow: PaintLine(cairo.get(), mark); break;
    }
  }
  // Cairo may hold back drawing until the flush, and the check below reads the pixels directly.
  cairo_surface_flush(surface.get());
  if (HasInkOnItsEdge(canvas.picture())) throw Refusal("a part is cut by the frame of {} x {}", size.x, size.y);
  return canvas;
}

}  // namespace vx
