/*
 * Plays the two prize wheels to the end and compares what they pay with the label that stops under
 * the pointer. The segment is worked out from canvas positions, so the picture and the payout are
 * checked against each other. The spinning tests draw until the segments have come up often
 * enough, and a fixed bound stops them otherwise. The rest check the four-hour pause and the tip.
 */
#include <set>

#include "core/state/GameData.h"
#include "engagement/PercentDraw.h"
#include "engagement/wheel/DailyLunpanTest.h"
#include "engagement/wheel/choujiangbtn.h"
#include "engagement/wheel/lunpan.h"
#include "play/engagement/SignIns.h"

namespace vx {
namespace {

using signins::OpenForTester;
using testing::Contains;

constexpr int kMostSpins = 150;

/// The segment whose label stands straight above the axle, under the pointer.
int SegmentOnTop(const PrizeWheel& wheel) {
  for (int i = 0; i < PrizeWheel::kSegments; ++i) {
    // A label straight below the axle passes the x test as well, so y must be positive.
    const Vec2 offset = wheel.text[i]->object().CanvasPosition() - wheel.zhuanpan->CanvasPosition();
    if (offset.y > 0 && std::abs(offset.x) < 1) return i;
  }
  throw std::runtime_error("The wheel stands between two segments");
}

// The first character of a label is not a digit and would make stoi throw.
int NumberOn(const PrizeWheel& wheel, int segment) { return std::stoi(wheel.text[segment]->text.substr(1)); }

TEST(Wheels, ARollOnABorderBelongsToTheNextSegment) {
  // 12.5 lies on the first border and already belongs to segment 1. A roll of 100 gives segment 0,
  // not an index past the end.
  for (const auto& [roll, segment] : {std::pair{0.0f, 0}, {12.4f, 0}, {12.5f, 1}, {95, 5}, {100, 0}}) {
    EXPECT_EQ(PickByPercent(lunpan::lev, roll), segment) << roll;
  }
}

TEST(LuckyWheel, EverySegmentPaysWhatItShowsUnderThePointer) {
  Play game = Play::AtHome().InTestMode().With("EnglishLevel", 10);
  OpenForTester(game, "LuckyWheel");
  std::set<int> seen;
  for (int spin = 1; seen.size() < PrizeWheel::kSegments; ++spin) {
    ASSERT_LT(spin, kMostSpins);
    const int before = game.Coins();
    game.Tap("choujiangbtn");
    game.Tap("ChouJiang");
    game.Back();
    game.Wait(8.7);
    // A second draw right after the first, like Back during the spin, must not change the payout.
    // It comes before the coins are read, so a double payment would show.
    lunpan::single->ChouJiang();
    const int segment = SegmentOnTop(*lunpan::single);
    seen.insert(segment);
    EXPECT_EQ(game.Coins() - before, NumberOn(*lunpan::single, segment));
    EXPECT_THAT(game.TakeEvents(), Contains("wheel count=" + std::to_string(spin)));
    // This key holds the end of the rest, which would hold up the next spin.
    game.prefs().Delete("chou");
  }
}

TEST(LuckyWheel, RestsFourHoursAlsoAcrossARestart) {
  Play game = Play::AtHome().InTestMode().With("EnglishLevel", 9);
  OpenForTester(game, "LuckyWheel");
  EXPECT_FALSE(game.CanTap("choujiangbtn"));
  GameData::SetLevel(10);
  OpenForTester(game, "LuckyWheel");
  game.Tap("choujiangbtn");
  game.Tap("Close");
  game.Tap("choujiangbtn");
  GameData::TestMode = false;
  game.Tap("ChouJiang");
  game.WaitUntil("the countdown", [&] { return game.Shows("03:59:59"); });
  // The stored time is the end of the rest: four hours after a spin just past 10:00.
  EXPECT_THAT(game.prefs().GetString("chou"), testing::StartsWith("03/05/2027 14:00:"));

  game.Restart();
  OpenForTester(game, "LuckyWheel");
  game.Tap("choujiangbtn");
  EXPECT_FALSE(lunpan::single->object().IsShown());
  game.harness().game.platform.time.SetDate(choujiangbtn::next());
  game.Tap("choujiangbtn");
  EXPECT_TRUE(lunpan::single->object().IsShown());
}

TEST(SignInWheel, EverySegmentPaysWhatItShowsAndThenChangesItsLevel) {
  Play game = Play::AtHome().InTestMode().With("LunpanTips", 1);
  const char* const kStocks[]{"Total Coin",    "SearchNunbers", "Total Coin",
                              "SearchNunbers", "Total Coin",    "DeleteNumbers"};
  const int kLevels[][2]{{20, 40}, {1, 2}, {30, 60}, {2, 3}, {40, 80}, {1, 2}};
  PrizeWheel::PerSegment<int> wins{};
  for (int spin = 0; std::ranges::min(wins) < 2; ++spin) {
    ASSERT_LT(spin, kMostSpins);
    OpenForTester(game, "SignInWheel");
    DailyLunpanTest& wheel = game.Find<DailyLunpanTest>();
    game.Tap("ChouJiang");
    game.Wait(8.6);
    const int segment = SegmentOnTop(wheel);
    // The two amounts of a segment take turns. Segment 0 pays 20 on its first win, then shows 40,
    // pays that on the second and shows 20 again.
    const int prize = kLevels[segment][wins[segment]++ % 2];
    const int before = game.prefs().GetInt(kStocks[segment]);
    EXPECT_EQ(NumberOn(wheel, segment), prize);
    game.Tap("GetReward");
    // The reward is already taken, so this call must add nothing.
    wheel.GetReward();
    game.WaitForPopup("");
    EXPECT_EQ(game.prefs().GetInt(kStocks[segment]), before + prize);
    EXPECT_EQ(NumberOn(wheel, segment), kLevels[segment][wins[segment] % 2]);
  }
}

TEST(SignInWheel, TheTipFallsBackToEnglishAndEndsByATapOrByItself) {
  Play game = Play::AtHome().InTestMode();
  game.prefs().Set("Language", "Finnish");
  for (const bool taps : {true, false}) {
    OpenForTester(game, "SignInWheel");
    game.Tap("ChouJiang");
    game.Tap("GetReward");
    game.WaitUntil("the tip", [&] { return game.Shows("When this part is obtained again"); });
    if (taps) game.harness().Tap({540, 300});
    game.Wait(4.5);
    EXPECT_EQ(game.Popup(), taps ? "" : "DailyPanel");
    game.WaitForPopup("");
  }
}

}  // namespace
}  // namespace vx
