// A level author's tool: reads a file of word levels in packages, and writes such a file.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class LoadData : public Component {
 public:
  struct Level {
    std::string word;
    std::string key;
    bool operator==(const Level&) const = default;
  };

  std::string filePath;
  std::vector<std::vector<Level>> packages;

  /// Replaces the file with `packages`; false when it cannot be written.
  bool Save() const;

 private:
  void OnCreated() override;
};

}  // namespace vx
