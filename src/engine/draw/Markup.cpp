/*
 * Scans rich text from start to end, copying it to `plain` and turning each tag it accepts into a
 * span. Tags take their places from the length of `plain` so far, so a size tag before the b of
 * ab, closed after it, gives a span from 1 to 2. A refused tag stays as text: its '<' is copied
 * and the scan goes on from the next byte.
 */
#include "engine/draw/Markup.h"

#include <pango/pango.h>

#include <algorithm>
#include <ranges>

#include "platform/Strings.h"

namespace vx {
namespace {

constexpr std::size_t kStillOpen = std::string::npos;
constexpr float kLargestSize = 1000;

std::optional<Color> ParseColor(std::string_view text) {
  PangoColor color;
  guint16 alpha = 0;
  if (!pango_color_parse_with_alpha(&color, &alpha, std::string(text).c_str())) return std::nullopt;
  const auto channel = [](guint16 value) { return static_cast<float>(value) / 0xffff; };
  return Color{channel(color.red), channel(color.green), channel(color.blue), channel(alpha)};
}

/// Applies what stands between '<' and '>'; false when that is no tag.
bool ApplyTag(Markup& markup, std::string_view tag) {
  if (tag == "/color" || tag == "/size") {
    // Searched from the last one opened, so the innermost open span of that kind closes; open
    // spans of the other kind are passed over, so the two kinds may overlap.
    for (Markup::Span& span : markup.spans | std::views::reverse) {
      if (span.end != kStillOpen || span.color.has_value() != (tag == "/color")) continue;
      span.end = markup.plain.size();
      return true;
    }
    return false;
  }
  Markup::Span span{markup.plain.size(), kStillOpen};
  const std::string_view value = tag.substr(tag.find('=') + 1);
  if (tag.starts_with("color=")) span.color = ParseColor(value);
  if (tag.starts_with("size=")) span.size = strings::ToFloat(value);
  // A missing size fails the test against 0, so unknown tags are refused here along with sizes
  // such as 0 or 1001.
  if (!span.color && !(span.size > 0 && span.size <= kLargestSize)) return false;
  markup.spans.push_back(span);
  return true;
}

}  // namespace

Markup::Markup(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close != std::string_view::npos && ApplyTag(*this, text.substr(i + 1, close - i - 1))) {
      i = close;
    } else {
      plain += text[i];
    }
  }
  // A span never closed runs to the end of the text.
  for (Span& span : spans) span.end = std::min(span.end, plain.size());
}

}  // namespace vx
