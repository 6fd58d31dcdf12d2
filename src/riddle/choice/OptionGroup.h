// The option buttons of a question: deals the answers out, lets the buttons grow in and takes them away again.
#pragma once

#include <span>
#include <vector>

#include "riddle/choice/OptionButton.h"

namespace vx {

class OptionGroup : public Component {
 public:
  std::vector<Ref<OptionButton>> buttons;  ///< in screen order

  /// Gives the answers to as many buttons in a random order, and hides all of them until `GrowIn`.
  void Deal(std::span<const std::string> answers);
  /// One after another. `then` runs when button number `awaited` has grown.
  void GrowIn(int awaited, std::function<void()> then);
  void HideAll();
  void ShowOnly(OptionButton& chosen);
  /// Leaves only the right answer, in its right look.
  void Reveal(const std::string& answer);

 private:
  int dealt_ = 0;
  std::vector<Tween> growing_;
};

}  // namespace vx
