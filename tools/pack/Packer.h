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
/// The same for content that has only these of the game's languages.
std::vector<std::string> Pack(const PackFolders& folders, const std::vector<std::string>& languages);

}  // namespace vx
