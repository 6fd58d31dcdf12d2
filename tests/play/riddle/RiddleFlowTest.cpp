#include <gmock/gmock.h>

#include "riddle/level/GameControl.h"
#include "support/Board.h"

namespace vx {
namespace {

TEST(RiddleFlow, Solves) {
  Play game = Play::AtLevel(9);
  board::Solve(game);
  EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), 10);
  game.Wait(4);
}

}  // namespace
}  // namespace vx
