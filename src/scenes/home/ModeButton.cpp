#include "scenes/home/ModeButton.h"

#include "scenes/kit/Kit.h"
#include "shell/widgets/HintObject.h"

namespace vx {

ui::Node BuildModeButton(const Home& home, int slot, std::string name, const std::string& picture, std::string title,
                         Tint tint) {
  const ui::Node button = ui::Slab(home.shell.content, std::move(name), tint, Home::kModeButtonSize);
  const float face = ui::FaceOf(button);
  ui::Picture(button, "mode/" + picture).Size(120, 120).At(-146, face);
  ui::Heading(button, std::move(title), 50, {286, 130}, LipOf(tint)).Wrapped().At(62, face);
  return home.PlaceMode(button, slot);
}

HintObject& BuildLockNotice(ui::Node button) {
  const ui::Node notice =
      ui::Picture(button, "ui/pill").Named("LockNotice").Size(470, 104).Colored(Color::Hex(0x1d1545));
  auto& hint = notice.At(0, button->size.y / 2 + 20).Hidden().Add<HintObject>();
  hint.hintText = ui::Label(notice, "", 36, {420, 96}).Wrapped().Colored(kWhite);
  return hint;
}

}  // namespace vx
