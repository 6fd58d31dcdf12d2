// Every language's main sequence is a long game: a player whose levels once ran out plays on to its end.
#include <gmock/gmock.h>

#include "core/state/GameData.h"
#include "riddle/list/PageButton.h"
#include "scenes/kit/Kit.h"
#include "shell/transition/CutAnim.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

constexpr int kLevels = 300;
constexpr int kLevelsAPage = 50;

class LongGame : public testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(LongGame, APlayerAtTheOldLastLevelPlaysOnToTheEndAndThenMeetsAPromise) {
  const auto& [language, oldLast] = GetParam();
  Play game = Play::AtLevel(1).With("Language", language);
  game.Wait(0);
  ASSERT_EQ(GameData::GetLevelCount(), kLevels);
  GameData::SetLevel(oldLast);
  GameData::SetPlayingLevel(oldLast);
  game.Restart();
  for (int level = oldLast; level <= kLevels; ++level) {
    sequence::WaitForLevel(game, level);
    sequence::Solve(game);
    sequence::GoOn(game);
  }
  // Home, and the play button now leads to the list of all levels.
  game.WaitForScene("Start");
  game.Tap("LoadGame");
  game.WaitForScene("Level");
  game.Wait(1);
  const auto isPage = [](const ScreenItem& item) { return item.tappable && item.object->Get<PageButton>(); };
  EXPECT_EQ(std::ranges::count_if(game.harness().Items(), isPage), kLevels / kLevelsAPage);

  CutAnim::single->LoadScene_Game();
  game.WaitForScene("Game");
  game.Wait(2);
  EXPECT_TRUE(game.Shows(Text("ComingSoon")));
}

INSTANTIATE_TEST_SUITE_P(MainSequence, LongGame,
                         testing::Values(std::pair{"German", 100}, std::pair{"Czech", 60}, std::pair{"Japanese", 60},
                                         std::pair{"Arabic", 60}),
                         [](const auto& each) { return each.param.first; });

}  // namespace
}  // namespace vx
