/*
 * Builds the parts of a mode button, each placed by the height of the slab's face so that it sits
 * clear of the lip.
 */
#include "scenes/home/ModeButton.h"

#include "scenes/kit/Kit.h"
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

constexpr Color kNight = Color::Hex(0x1d1545);

}  // namespace

ui::Node BuildModeButton(const Home& home, int slot, std::string name, const std::string& picture, std::string title,
                         Tint tint) {
  const ui::Node button = ui::Slab(home.shell.content, std::move(name), tint, Home::kModeButtonSize);
  const float face = ui::FaceOf(button);
  // Across the slab, the picture runs from -202 to -82, the lock badge reaches -62 and the title's
  // box starts at -56, so a wider badge or title would make them touch.
  ui::Picture(button, "mode/" + picture).Named("Icon").Size(120, 120).At(-142, face);
  // Clear of the lock badge that stands on the picture's corner.
  ui::Heading(button, std::move(title), 58, {256, 120}, LipOf(tint)).Wrapped().At(72, face);
  return home.PlaceMode(button, slot);
}

void AddLockBadge(ui::Node button) {
  ui::Icon(ui::Picture(button, "ui/circle").Size(68, 68).At(-96, ui::FaceOf(button) - 28).Colored(kNight), "lock", 46);
}

HintObject& BuildLockNotice(ui::Node button) {
  const ui::Node notice = ui::Picture(button, "ui/box").Size(420, 128).At(0, ui::FaceOf(button)).Colored(kNight);
  auto& hint = notice.Hidden().Add<HintObject>();
  hint.hintText = ui::Label(notice, "", 36, {396, 116}).Wrapped().Colored(kWhite);
  return hint;
}

}  // namespace vx
