// A few texts in ten languages that are built into the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

class multiLangConst {
 public:
  /// Nothing when the language has no such text.
  static std::optional<std::string> GetValue(std::string_view language, std::string_view key);
};

}  // namespace vx
