// The coin chest that a pass has earned and that has yet to be opened. It is kept in the store, so that a game that
// ends in between, as phones end games, still opens it at the next pass, in whichever mode.
#pragma once

namespace vx {

class OwedChest {
 public:
  static bool IsOwed();
  /// From the moment the chest is shown.
  static void Owe();
  /// In the frame that credits its coins, so that both are stored together.
  static void Paid();
};

}  // namespace vx
