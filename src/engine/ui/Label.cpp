/*
 * Sets a label's text as an artwork for the painter, and measures it with the same typesetter.
 * Draw keeps the last Lettering and makes another only when the text, the style or the opaque
 * colour has changed. Drawing and measuring both take their style from DrawnStyle, so that they
 * agree on the language.
 */
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include "engine/Resources.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Typesetter.h"

namespace vx {

/// One state of a label, as the renderer sees it.
class Label::Lettering final : public Artwork {
 public:
  Lettering(std::string text, TextStyle style, Color color)
      : Artwork(KeyOf(text, style, color), Scaling::Filtered),
        text_(std::move(text)),
        style_(std::move(style)),
        color_(color) {}

  bool Shows(const std::string& text, const TextStyle& style, Color color) const {
    return text_ == text && style_ == style && color_ == color;
  }

  Bitmap Rasterize(Vec2 size, float pixelsPerUnit) const override {
    return Resources::Get().typesetter().Draw(text_, style_, color_, size, pixelsPerUnit);
  }

 private:
  /// Labels that look alike share one texture.
  static std::size_t KeyOf(const std::string& text, const TextStyle& style, Color color) {
    // A style field that changes the picture must be in this key, or labels that look different
    // could share a texture. A missing bottom colour counts as the text's own colour, so leaving
    // it out and naming that same colour give one key.
    const auto of = [](Color c) { return fmt::format("{},{},{},{}", c.r, c.g, c.b, c.a); };
    return std::hash<std::string>()(fmt::format(
        "{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{},{}|{}|{}|{}|{}|{}", text, of(color), style.font, style.size,
        static_cast<int>(style.align), static_cast<int>(style.verticalAlign), style.wraps, of(style.outlineColor),
        style.outlineWidth, of(style.shadowColor), style.shadowOffset.x, style.shadowOffset.y, style.shadowWidth,
        of(style.bottomColor.value_or(color)), style.letterSpacing, style.lineSpacing, style.language));
  }

  std::string text_;
  TextStyle style_;
  Color color_;
};

// The zero size sets no limit, so the text neither wraps nor shrinks.
float Label::PreferredWidth() const { return Resources::Get().typesetter().Measure(text, DrawnStyle(), {}).size.x; }

TextMetrics Label::Metrics() const {
  return Resources::Get().typesetter().Measure(text, DrawnStyle(), object().LocalRect().Size());
}

TextStyle Label::DrawnStyle() const {
  TextStyle drawn = style;
  // The style's own language wins over the one shared by all labels.
  if (drawn.language.empty()) drawn.language = language;
  return drawn;
}

void Label::Draw(Painter& painter) {
  if (text.empty()) return;
  // Alpha is applied when drawing, so that a fade does not set the text again in every frame.
  const Color opaque = color.WithAlpha(1);
  const TextStyle drawn = DrawnStyle();
  if (!lettering_ || !lettering_->Shows(text, drawn, opaque)) {
    lettering_ = std::make_shared<Lettering>(text, drawn, opaque);
  }
  // The lettering already holds its colour, so white leaves it as it is and only the alpha takes
  // effect.
  painter.Paint(lettering_, object().LocalRect(), kWhite.WithAlpha(color.a));
}

}  // namespace vx
