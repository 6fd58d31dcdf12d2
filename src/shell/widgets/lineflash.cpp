/*
 * Switches the line between clear and white every 0.4 seconds, clear first, in a routine that
 * never returns by itself.
 */
#include "shell/widgets/lineflash.h"

namespace vx {
namespace {

constexpr float kBlinkTime = 0.4f;

}  // namespace

Routine lineflash::Flash() {
  while (true) {
    line->color = kClearWhite;
    co_await Seconds(kBlinkTime);
    line->color = kWhite;
    co_await Seconds(kBlinkTime);
  }
}

}  // namespace vx
