// The clock and the banner that all timed modes have.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

class Clock;
class FailTextAnim;

/// In the middle of the top bar, 260 units wide. The parent of its text is the dial, which may be hidden.
Clock& BuildClock(const ui::ShellParts& shell);

/// Over the content built so far, with its time-up face. It lands at height `y`, and is 860 x 200 times `scale`.
FailTextAnim& BuildFailBanner(const ui::ShellParts& shell, float y, float scale = 1);

}  // namespace vx
