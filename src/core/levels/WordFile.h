// The word files: each language's emoji levels as plain XML, in the form that level corrections rewrite.
#pragma once

#include <string>

namespace vx {

struct WordFile {
  static constexpr int kLevelsPerPackage = 50;

  /// Among the packed resources.
  static std::string ShippedPath(const std::string& language) { return "StreamingAssets/" + language + ".xml"; }
  /// Both numbers count from 1. The elements are numbered with a wider stride than a package needs.
  static std::string ElementOf(int package, int level) { return "Level-" + std::to_string(level + package * 59); }
};

}  // namespace vx
