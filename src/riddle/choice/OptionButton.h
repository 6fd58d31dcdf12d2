// One answer of a multiple-choice question, with its three looks. Each mode derives a type that says what a tap does.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class OptionButton : public Component {
 public:
  Ref<Label> optionText;
  Ref<Image> optionBtn;
  Sprite blue, red, green;  ///< the faces for open, wrong and right
  Ref<Object> hintMark;

  std::string option;  ///< the answer that it carries

  virtual void InitOption(const std::string& text);
  virtual void SetRight() { SetLook(Look::Right); }
  virtual void SetWrong() { SetLook(Look::Wrong); }
  void SetMark(bool shown) { hintMark->SetActive(shown); }

 protected:
  enum class Look { Open, Right, Wrong };

  void SetLook(Look look);
  /// Leaves the text's outline as it is.
  void SetFace(Look look);
};

}  // namespace vx
