// Which of the two looks is in force: 0 the wooden desk, 1 the night sky.
#pragma once

namespace vx {

class UITheme {
 public:
  static int themeID();
  static void SetUItheme(int id);
  /// Reports a new player's choice.
  static void Report_ChangeUI(int id);
};

}  // namespace vx
