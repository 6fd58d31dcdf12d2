// The line that tells how many players have not come this far.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Label.h"

namespace vx {

class EncourageText : public Component {
 public:
  Ref<Label> text;

  /// False, and no line, for a level that the table does not cover.
  bool SetText(int level);
  /// The percentage: the second field of line `level` of Encourage.csv.
  static std::optional<std::string> GetLevelPassData(int level);
};

}  // namespace vx
