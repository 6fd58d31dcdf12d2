/*
 * Builds the clock and the fail banner of the timed modes, and hands each component the nodes that
 * it changes while running. The clock is made of two dials on top of each other and also knows
 * three layers that it can be sorted into.
 */
#include "scenes/timed/Countdown.h"

#include "modes/common/Clock.h"
#include "modes/common/FailTextAnim.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

/// The banner comes to rest this far under its parent.
constexpr float kBannerFall = 180;
constexpr Color kNight = Color::Hex(0x140e33);

ui::Node BuildDial(Object& parent, Color color) { return ui::Picture(parent, "ui/pill").Size(230, 88).Colored(color); }

}  // namespace

Clock& BuildClock(const ui::ShellParts& shell) {
  const ui::Node normal = ui::Group(shell.content, "ClockPlace");
  const ui::Node face = ui::Group(normal, "Clock").AtTop(0, ui::kTopBarDown);
  auto& clock = face.Add<Clock>();
  // Dashes show while a mode hides the dial that covers them.
  const ui::Node blank = BuildDial(face, kNight).At(14, 0);
  // At 4 and 52 the dashes are centred on 28, just where the time stands on the upper dial.
  for (const float x : {4.0f, 52.0f})
    ui::Picture(blank, Sprite::Solid()).Size(32, 10).At(x, 0).Colored(kWhite.WithAlpha(0.6f));
  const ui::Node dial = BuildDial(face, kNight).At(14, 0);
  clock.alarmFace = BuildDial(dial, Color::Hex(0xfffdf5)).Hidden();
  // Must stay a direct child of the dial, since callers reach the dial as the parent of this text.
  // It follows the alarm face so as to be drawn over it.
  clock.text = ui::Label(dial, "", 60, {140, 80}).At(28, 1).Colored(kWhite);
  ui::Picture(face, "timed/stopwatch").At(-84, 8);
  clock.hideSorting = shell.background;
  clock.normalSorting = normal;
  clock.highSorting = shell.overlay;
  return clock;
}

FailTextAnim& BuildFailBanner(const ui::ShellParts& shell, float y, float scale) {
  // Starts above the landing place by the whole fall. The fall is measured inside the scaled
  // holder, so it grows too: at a scale of 1.18 it is 212.4.
  const ui::Node holder = ui::Group(shell.content, "FailBanner").At(0, y + kBannerFall * scale).Scale(scale);
  auto& banner = holder.Add<FailTextAnim>();
  banner.timeout = {ui::Art("timed/timeout"), Text("BannerTimeUp")};
  banner.incorrect = {ui::Art("timed/incorrect"), Text("BannerIncorrect")};
  const ui::Node plate = ui::Picture(holder, banner.timeout.picture);
  banner.textImg = plate;
  banner.caption = ui::Heading(plate, "", 92, {570, 130}, LipOf(Tint::Red)).At(100, 2);
  // Comes after both faces, the plate and the caption are set, because it dresses them for
  // time-up.
  banner.SetTimeUp();
  banner.Reset();
  return banner;
}

}  // namespace vx
