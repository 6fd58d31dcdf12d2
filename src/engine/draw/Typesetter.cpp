#include "engine/draw/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <glm/common.hpp>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Owned.h"
#include "engine/draw/LineBreaks.h"
#include "engine/draw/Markup.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace vx {
namespace {

// Lines are spaced by the font size and not by the fonts' own metrics, which differ widely between scripts. The
// baseline lies so that capitals are centred in their line.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowCentre = 0.365f;

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShrink = 0.3f;
/// Marks and descenders may reach a little beyond the box, so the outer lines' leading does not count.
constexpr float kLeadingAllowance = 0.2f;
/// How closely a paragraph is narrowed to fill its last line.
constexpr float kBalanceStep = 1;
/// A last line with no more letters than this looks stranded.
constexpr int kStubLetters = 2;

int ToPango(float units) { return static_cast<int>(std::lround(units * PANGO_SCALE)); }
float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }

const FcChar8* ToFc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

void SetColor(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

/// Pango would break Korean between any two syllables, but it reads far better broken at its blanks.
void KeepKoreanWordsWhole(const char* text, PangoAttrList* attributes) {
  for (const char* at = text; *at; at = g_utf8_next_char(at)) {
    if (g_unichar_get_script(g_utf8_get_char(at)) != G_UNICODE_SCRIPT_HANGUL) continue;
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    const std::string_view all(text);
    whole->start_index = all.find_last_of(" \n", at - text) + 1;
    whole->end_index = std::min(all.find_first_of(" \n", at - text), all.size());
    pango_attr_list_change(attributes, whole);
  }
}

/// Pango's own rules let Japanese break between any two kana; the phrases of `AllowedLineStarts` read far better.
void KeepJapanesePhrasesWhole(const char* text, PangoAttrList* attributes) {
  const std::vector<bool> allowed = AllowedLineStarts(text, "ja");
  const char* phrase = text;
  std::size_t place = 1;
  for (const char* at = *text ? g_utf8_next_char(text) : text;; at = g_utf8_next_char(at), ++place) {
    if (*at && !allowed[place]) continue;
    // Each phrase gets an attribute of its own, since merged ones would hide the break between them.
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(phrase - text);
    whole->end_index = static_cast<guint>(at - text);
    pango_attr_list_insert(attributes, whole);
    if (!*at) break;
    phrase = at;
  }
}

/// A text broken into lines and placed in its box. Its space has the origin at the box's centre, with y down.
class Paragraph {
 public:
  Paragraph(PangoContext* context, const std::string& text, const TextStyle& style, Vec2 box)
      : markup_(text), style_(style), box_(box), layout_(pango_layout_new(context)) {
    const Owned<gchar, g_free> valid(g_utf8_make_valid(markup_.plain.c_str(), -1));
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    if (style.wraps && box.x > 0) pango_layout_set_width(layout_.get(), ToPango(box.x));
    for (Set(); !Fits() && shrink_ > kSmallestShrink; Set()) shrink_ *= kShrinkStep;
    if (style.wraps && box.x > 0 && EndsInAStub()) Balance();
    Place();
  }

  TextMetrics Metrics() const {
    TextMetrics metrics{size_, style_.size * shrink_, static_cast<int>(lines_.size()),
                        pango_layout_get_unknown_glyphs_count(layout_.get())};
    const char* text = pango_layout_get_text(layout_.get());
    for (const Line& line : lines_) {
      metrics.lineStarts.push_back(static_cast<int>(g_utf8_pointer_to_offset(text, text + line.text->start_index)));
    }
    return metrics;
  }

  /// The box around everything that Draw touches.
  Rect Ink() const {
    Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Line& line : lines_) {
      PangoRectangle extents;
      pango_layout_line_get_extents(line.text, &extents, nullptr);
      const Vec2 corner = line.origin + Vec2{FromPango(extents.x), FromPango(extents.y)};
      ink.min = glm::min(ink.min, corner);
      ink.max = glm::max(ink.max, corner + Vec2{FromPango(extents.width), FromPango(extents.height)});
    }
    const Vec2 margin = std::max(style_.outlineWidth, style_.shadowWidth) + glm::abs(style_.shadowOffset);
    return {ink.min - margin, ink.max + margin};
  }

  void Draw(cairo_t* cairo, Color color) const {
    Silhouette(cairo, style_.shadowOffset * Vec2{1, -1}, style_.shadowWidth, style_.shadowColor);
    if (style_.outlineWidth > 0) Silhouette(cairo, {}, style_.outlineWidth, style_.outlineColor);
    for (const Line& line : lines_) {
      SetColor(cairo, color);
      if (const auto& bottom = style_.bottomColor) {
        const float capHeight = 2 * kBaselineBelowCentre * line.fontSize;
        const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(
            cairo_pattern_create_linear(0, line.origin.y - capHeight, 0, line.origin.y));
        cairo_pattern_add_color_stop_rgb(gradient.get(), 0, color.r, color.g, color.b);
        cairo_pattern_add_color_stop_rgb(gradient.get(), 1, bottom->r, bottom->g, bottom->b);
        cairo_set_source(cairo, gradient.get());
      }
      cairo_move_to(cairo, line.origin.x, line.origin.y);
      pango_cairo_show_layout_line(cairo, line.text);
    }
  }

 private:
  struct Line {
    PangoLayoutLine* text;
    float width;
    float fontSize;
    Vec2 origin;  // the left end of its baseline
  };

  /// Breaks the text into lines at the current shrink.
  void Set() {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), style_.font.empty() ? "default" : style_.font.c_str());
    pango_font_description_set_absolute_size(font.get(), ToPango(style_.size * shrink_));
    pango_layout_set_font_description(layout_.get(), font.get());
    pango_layout_set_attributes(layout_.get(), Attributes().get());

    lines_.clear();
    size_ = {0, -style_.lineSpacing};
    for (GSList* node = pango_layout_get_lines_readonly(layout_.get()); node; node = node->next) {
      auto* text = static_cast<PangoLayoutLine*>(node->data);
      PangoRectangle extents;
      pango_layout_line_get_extents(text, nullptr, &extents);
      const Line& line = lines_.emplace_back(Line{text, FromPango(extents.width), LargestSizeIn(*text) * shrink_});
      size_ = {std::max(size_.x, line.width), size_.y + line.fontSize * kLineHeight + style_.lineSpacing};
    }
  }

  /// Whether a paragraph that wrapped ends in a line of one or two letters, or of a single word, which a reader
  /// takes for a slip.
  bool EndsInAStub() const {
    int count = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
    const char* text = pango_layout_get_text(layout_.get());
    for (std::size_t i = 1; i < lines_.size(); ++i) {
      const PangoLayoutLine& line = *lines_[i].text;
      const bool endsParagraph = i + 1 == lines_.size() || lines_[i + 1].text->is_paragraph_start;
      if (line.is_paragraph_start || !endsParagraph) continue;
      const auto begin = g_utf8_pointer_to_offset(text, text + line.start_index);
      const auto end = g_utf8_pointer_to_offset(text, text + line.start_index + line.length);
      int letters = 0;
      bool oneWord = true;
      for (auto place = begin; place < end; ++place) {
        if (places[place].is_white) continue;
        if (places[place].is_cursor_position) ++letters;
        if (place > begin && places[place].is_line_break) oneWord = false;
      }
      if (letters <= kStubLetters || oneWord) return true;
    }
    return false;
  }

  /// Narrows the paragraph as far as it keeps its number of lines, so that the last takes its share of the words.
  void Balance() {
    const int lines = pango_layout_get_line_count(layout_.get());
    int fits = pango_layout_get_width(layout_.get());
    int tooNarrow = 0;
    while (fits - tooNarrow > ToPango(kBalanceStep)) {
      const int middle = tooNarrow + (fits - tooNarrow) / 2;
      pango_layout_set_width(layout_.get(), middle);
      (pango_layout_get_line_count(layout_.get()) > lines ? tooNarrow : fits) = middle;
    }
    pango_layout_set_width(layout_.get(), fits);
    Set();
  }

  Owned<PangoAttrList, pango_attr_list_unref> Attributes() const {
    Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    // Pango breaks lines by the rules of the language: libthai's dictionary for Thai, kinsoku for Japanese.
    if (!style_.language.empty()) {
      pango_attr_list_insert(list.get(), pango_attr_language_new(pango_language_from_string(style_.language.c_str())));
    }
    if (style_.letterSpacing != 0) {
      pango_attr_list_insert(list.get(), pango_attr_letter_spacing_new(ToPango(style_.letterSpacing * shrink_)));
    }
    if (style_.wraps) KeepKoreanWordsWhole(pango_layout_get_text(layout_.get()), list.get());
    if (style_.wraps && style_.language == "ja")
      KeepJapanesePhrasesWhole(pango_layout_get_text(layout_.get()), list.get());
    const auto channel = [](float value) { return static_cast<guint16>(value * 0xffff); };
    for (const Markup::Span& span : markup_.spans) {
      const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = span.begin;
        attribute->end_index = span.end;
        pango_attr_list_change(list.get(), attribute);
      };
      if (span.size) add(pango_attr_size_new_absolute(ToPango(*span.size * shrink_)));
      if (const auto& color = span.color) {
        add(pango_attr_foreground_new(channel(color->r), channel(color->g), channel(color->b)));
        add(pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(color->a))));
      }
    }
    return list;
  }

  float LargestSizeIn(const PangoLayoutLine& line) const {
    const auto begin = static_cast<std::size_t>(line.start_index);
    float largest = style_.size;
    for (const Markup::Span& span : markup_.spans) {
      if (span.size && span.begin < begin + line.length && span.end > begin) largest = std::max(largest, *span.size);
    }
    return largest;
  }

  bool Fits() const {
    return (box_.x <= 0 || size_.x <= box_.x) &&
           (box_.y <= 0 || size_.y - kLeadingAllowance * style_.size * shrink_ <= box_.y);
  }

  void Place() {
    // Running text starts at the side that it is read from. A single label stays beside whatever it belongs to.
    const bool startsAtRight =
        style_.wraps && style_.align == Align::Left && lines_.front().text->resolved_dir == PANGO_DIRECTION_RTL;
    // Both enumerations run start, middle, end.
    const float across = static_cast<float>(startsAtRight ? Align::Right : style_.align) / 2;
    const float down = static_cast<float>(style_.verticalAlign) / 2;
    float top = -box_.y / 2 + (box_.y - size_.y) * down;
    for (Line& line : lines_) {
      line.origin = {-box_.x / 2 + (box_.x - line.width) * across,
                     top + line.fontSize * (kLineHeight / 2 + kBaselineBelowCentre)};
      top += line.fontSize * kLineHeight + style_.lineSpacing;
    }
  }

  /// The letters' shapes, widened by `outline`, in one flat colour.
  void Silhouette(cairo_t* cairo, Vec2 offset, float outline, Color color) const {
    if (color.a <= 0) return;
    cairo_push_group(cairo);
    for (const Line& line : lines_) {
      cairo_move_to(cairo, line.origin.x + offset.x, line.origin.y + offset.y);
      pango_cairo_layout_line_path(cairo, line.text);
    }
    SetColor(cairo, color.WithAlpha(1));
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * outline * shrink_);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, color.a);
  }

  Markup markup_;
  const TextStyle& style_;
  Vec2 box_;
  Owned<PangoLayout, g_object_unref> layout_;
  float shrink_ = 1;
  std::vector<Line> lines_;
  Vec2 size_{};
};

}  // namespace

struct Typesetter::Fonts {
  Owned<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
  Owned<PangoContext, g_object_unref> context;
};

Typesetter::Typesetter(const std::string& fontFolder) : fonts_(std::make_unique<Fonts>()) {
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  int fontCount = 0;
  for (const std::string& name : files::List(fontFolder)) {
    const std::string path = fontFolder + "/" + name;
    if (name.ends_with(".conf")) {
      FcConfigParseAndLoad(config.get(), ToFc(path), FcTrue);
    } else {
      fontCount += FcConfigAppFontAddFile(config.get(), ToFc(path));
    }
  }
  if (fontCount > 0) {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts_->map.get()), config.get());
  } else {
    Log::Error("No fonts in {}; the system's are used instead", fontFolder);
  }

  // Without hinting, text laid out in canvas units has the same shape at every display size.
  fonts_->context.reset(pango_font_map_create_context(fonts_->map.get()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(fonts_->context.get(), options.get());
  pango_context_set_round_glyph_positions(fonts_->context.get(), false);
  pango_context_set_language(fonts_->context.get(), pango_language_from_string("en"));
}

Typesetter::~Typesetter() = default;

TextMetrics Typesetter::Measure(const std::string& text, const TextStyle& style, Vec2 box) const {
  return Paragraph(fonts_->context.get(), text, style, box).Metrics();
}

Bitmap Typesetter::Draw(const std::string& text, const TextStyle& style, Color color, Vec2 box,
                        float pixelsPerUnit) const {
  const Paragraph paragraph(fonts_->context.get(), text, style, box);
  const Rect ink = paragraph.Ink();
  const Rect pixels{glm::floor(ink.min * pixelsPerUnit) - 1.0f, glm::ceil(ink.max * pixelsPerUnit) + 1.0f};

  Bitmap bitmap{static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y)};
  bitmap.offset = pixels.Centre() * Vec2{1, -1};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_translate(cairo.get(), -pixels.min.x, -pixels.min.y);
  cairo_scale(cairo.get(), pixelsPerUnit, pixelsPerUnit);
  paragraph.Draw(cairo.get(), color);
  cairo_surface_flush(surface.get());
  return bitmap;
}

}  // namespace vx
