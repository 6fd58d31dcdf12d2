#include "scenes/timed/Countdown.h"

#include "modes/common/Clock.h"
#include "modes/common/FailTextAnim.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

/// The banner comes to rest this far under its parent.
constexpr float kBannerFall = 180;

}  // namespace

Clock& BuildClock(const ui::ShellParts& shell) {
  const ui::Node normal = ui::Group(shell.content, "ClockPlace");
  const ui::Node face = ui::Group(normal, "Clock").AtTop(0, ui::kTopBarDown);
  auto& clock = face.Add<Clock>();
  // Dark in both themes, so that the red of the last seconds stands out.
  ui::Picture(face, "ui/pill").Size(230, 88).At(14, 0).Colored(Color::Hex(0x140e33, 0.85f));
  ui::Picture(face, "timed/stopwatch").At(-84, 8);
  clock.text = ui::Label(face, "", 60, {140, 80}).At(42, 1).Colored(kWhite);
  clock.hideSorting = shell.background;
  clock.normalSorting = normal;
  clock.highSorting = shell.overlay;
  return clock;
}

FailTextAnim& BuildFailBanner(const ui::ShellParts& shell, float y) {
  const ui::Node holder = ui::Group(shell.content, "FailBanner").At(0, y + kBannerFall);
  auto& banner = holder.Add<FailTextAnim>();
  banner.timeout = {ui::Art("timed/timeout"), Text("BannerTimeUp")};
  banner.incorrect = {ui::Art("timed/incorrect"), Text("BannerIncorrect")};
  const ui::Node plate = ui::Picture(holder, banner.timeout.picture);
  banner.textImg = plate;
  banner.caption = ui::Heading(plate, "", 92, {570, 130}, LipOf(Tint::Red)).At(100, 2);
  banner.SetTimeUp();
  banner.Reset();
  return banner;
}

}  // namespace vx
