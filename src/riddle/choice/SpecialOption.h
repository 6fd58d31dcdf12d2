// An option of a multiple-choice level of the main sequence. It can be chosen once, and then flashes its verdict.
#pragma once

#include "riddle/choice/OptionButton.h"

namespace vx {

class SpecialOption : public OptionButton {
 public:
  bool active = true;  ///< it takes taps
  int scount = 0;      ///< the flashes so far

  void InitOption(const std::string& text) override;
  void OnClickOption();
  void SetRight() override;
  void SetWrong() override;

 private:
  void OnPointerClick() override;

  void GreenFlash() { Flash(Look::Right); }
  void RedFlash();
  void Flash(Look verdict);
};

}  // namespace vx
