// Turns the content folder into the game's resources. content/README.md describes what it reads.
#pragma once

#include <string>
#include <vector>

namespace vx {

struct PackFolders {
  std::string content;
  std::string fonts;
  std::string assets;
};

/// Returns what is wrong, one "file:line: reason" each. Refused content leaves the assets as they were.
std::vector<std::string> Pack(const PackFolders& folders);

}  // namespace vx
