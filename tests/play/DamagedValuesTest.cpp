// Preference values that no play could have stored.
#include <gtest/gtest.h>

#include <limits>

#include "support/Play.h"

namespace vx {
namespace {

// A number out of range moves to the nearest bound, so -7 coins become 0 and a huge amount
// 999,999,999. A text in place of a number becomes 1, and an unknown language becomes English.
TEST(DamagedValues, AreRepairedAtTheStartAndLogged) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  const struct {
    const char* key;
    PreferenceStore::Value damaged, repaired;
  } cases[]{{"Total Coin", -7, 0},
            {"Total Coin", kHuge, 999'999'999},
            {"EnglishLevel", -7, 1},
            {"EnglishLevel", kHuge, 99'999},
            {"English_PicLevel", "text", 1},
            {"Language", "Eng", "English"},
            {"English_DailyIndex", kHuge, 99'999},
            {"Bonus Count", std::numeric_limits<int>::min(), 0},
            {"Total_signdays", -7, 1}};
  for (const auto& [key, damaged, repaired] : cases) {
    SCOPED_TRACE(key);
    // The sound GermanLevel beside the damaged key must survive the repair.
    Play game = Play::AtHome().With("GermanLevel", 9).With(key, damaged);
    EXPECT_EQ(game.prefs().Find(key), repaired);
    EXPECT_EQ(game.prefs().GetInt("GermanLevel"), 9);
    // One damaged key gives exactly one line.
    EXPECT_EQ(game.log().Count("is damaged"), 1);
  }
}

TEST(DamagedValues, AnUnknownThemeHasACover) {
  Play game = Play::AtLevel(12).WithTheme(-7);
  // Even a negative theme number must lead into the level, with a picture found for it.
  EXPECT_EQ(game.Scene(), "Game2");
  EXPECT_EQ(game.log().Count("Missing sprite"), 0);
}

}  // namespace
}  // namespace vx
