// What the tests of the sign-in panels and the wheels share.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/ScrollView.h"
#include "support/Play.h"

namespace vx::signins {

/// The player last signed in on the evening before the tests' day, which was day `total` in all.
inline Play Due(Play game, int total = 1) {
  return std::move(game)
      .With("Tutorial Step", -1)
      .With("Date", "2027/03/04 20:00:00")
      .With("Sign Days", (total - 1) % 7)
      .With("Total_signdays", total);
}

/// Scrolls the test panel to one of its buttons and taps it.
inline void OpenForTester(Play& game, const std::string& entry) {
  game.Tap("OpenTestPanel");
  for (float position = 1; position >= 0 && !game.CanTap(entry); position -= 0.02f) {
    game.Find<ScrollView>().SetVerticalPosition(position);
  }
  game.Tap(entry);
  game.Wait(1);
}

}  // namespace vx::signins
