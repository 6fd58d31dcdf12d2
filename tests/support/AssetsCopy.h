// The packed resources in a folder of their own, where a test may change one part of them and leave the rest as packed.
#pragma once

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace vx {

class AssetsCopy {
 public:
  /// Copies the resource folder `changed`, and links to every other part of the packed resources.
  explicit AssetsCopy(const std::string& changed) {
    namespace fs = std::filesystem;
    for (const fs::path& entry : fs::directory_iterator(VEXTORA_ASSETS_DIR)) {
      const std::string copy = dir_.Path(entry.filename());
      entry.filename() == changed ? fs::copy(entry, copy, fs::copy_options::recursive)
                                  : fs::create_symlink(entry, copy);
    }
  }

  /// The folder, to give to the game.
  const std::string& Path() const { return dir_.Path(); }
  /// The path of `name` inside it.
  std::string Path(const std::string& name) const { return dir_.Path(name); }

 private:
  TempDir dir_;
};

}  // namespace vx
