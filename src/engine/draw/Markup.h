// Splits rich text into its plain text and its styled spans. Only <color=...> and <size=...> are markup; any other
// '<' or '&' is text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace vx {

struct Markup {
  /// A stretch of `plain`, in bytes. A span comes before those that lie inside it.
  struct Span {
    std::size_t begin;
    std::size_t end;
    std::optional<Color> color;
    std::optional<float> size;
  };

  explicit Markup(std::string_view text);

  std::string plain;
  std::vector<Span> spans;
};

}  // namespace vx
