#include "scenes/riddle/OptionButtons.h"

#include "shell/widgets/ButtonAnim.h"

namespace vx {

void DressOption(OptionButton& option) {
  option.blue = ui::Art("slab", Tint::Blue);
  option.red = ui::Art("slab", Tint::Red);
  option.green = ui::Art("slab", Tint::Green);

  const ui::Node root = ui::Node(option.object()).Size(kOptionSize.x, kOptionSize.y).Scale(0).With<Button>();
  const ui::Node face = ui::Picture(root, option.blue).Size(kOptionSize.x, kOptionSize.y);
  // Only the face gives way to a press, so that letting go cannot bring back an option that has just been hidden.
  root.Add<ButtonAnim>().target = face;
  option.optionBtn = face;
  option.optionText =
      ui::Heading(face, "", 58, kOptionSize - Vec2{90, 44}, LipOf(Tint::Blue)).Wrapped().At(0, ui::FaceOf(face));
  option.hintMark = ui::Dot(face).Hidden();
}

}  // namespace vx
