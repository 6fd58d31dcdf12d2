/*
 * Tests the coin counter and the animations around it by playing frames and watching the screen.
 * The stored amount changes at once, while the shown number, the flying coins and the sounds
 * follow on a timeline. The tests therefore compare both at set moments, and later ones cover a
 * single coin's flight, the chest and the reward bar.
 */
#include <gmock/gmock.h>

#include "scenes/kit/Rewards.h"
#include "scenes/kit/Shell.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/CoinAnim.h"
#include "shell/coins/CoinPanel.h"
#include "shell/coins/RewardSlider.h"
#include "shell/coins/Theme_CoinAnim.h"
#include "shell/coins/coinefect.h"
#include "support/Play.h"

namespace vx {
namespace {

using namespace testing;

class Coins : public Test {
 protected:
  /// Each number that the counter shows in that time.
  std::vector<int> Watch(double seconds) {
    // Starts with the number already shown, so a counter that stands still gives one element.
    std::vector<int> shown{Shown()};
    for (; seconds > 0; seconds -= Harness::kFrame) {
      game.harness().Step();
      if (shown.back() != Shown()) shown.push_back(Shown());
    }
    return shown;
  }
  int Shown() const { return std::stoi(counter.cointext->text); }
  // During some credits the counter is moved under another parent and back again.
  bool IsHigh() const { return counter.object().parent() == counter.highSorting.Get(); }
  std::vector<Theme_CoinAnim*> Flying() const { return counter.object().GetAll<Theme_CoinAnim>(); }

  // Comes first because the two references below point into the running game.
  Play game = Play::AtHome().WithCoins(100);
  CoinPanel& counter = game.Find<CoinPanel>();
  Object& layer = *counter.highSorting;
};

TEST_F(Coins, SpendingCountsDownAndReportsALackFromFourteen) {
  counter.SpendCoin(30);
  EXPECT_EQ(game.Coins(), 70);
  // The 30 coins go down in ten steps of 3.
  EXPECT_THAT(Watch(0.6), ElementsAre(100, 97, 94, 91, 88, 85, 82, 79, 76, 73, 70));
  // Leaves 15, which is not reported; the next coin leaves 14, which is. So one event is expected
  // for both.
  counter.SpendCoin(55);
  counter.SpendCoin(1);
  EXPECT_EQ(Watch(0.6).back(), 14);
  EXPECT_THAT(game.TakeEvents(), Contains(StartsWith("CoinsNotEnought")).Times(1));
}

TEST_F(Coins, EachCreditIsStoredAtOnceAndKeepsItsTimeline) {
  struct Case {
    std::function<void()> credit;
    // The amount credited and the number of coins that fly differ: 20 is shown by 10 coins, each
    // with its own sound.
    int amount;
    int coins;
    double countBegins;
    double highFor;
  };
  for (const Case& each : {Case{[&] { counter.AddCoin_New(20); }, 20, 10, 1.75, 2.75},
                           {[&] {
                              counter.AddCoin_New(20, {300, -400});
                            },
                            20, 10, 1.75, 2.75},
                           {[&] { counter.AddCoin_Old(20, nullptr); }, 20, 10, 1, 2.65},
                           {[&] { counter.AddCoin_single(nullptr); }, 1, 1, 1.5, 0}}) {
    const int before = game.Coins();
    each.credit();
    EXPECT_EQ(game.Coins(), before + each.amount);
    EXPECT_THAT(Watch(each.countBegins - 0.05), ElementsAre(before));
    game.Wait(0.1);
    EXPECT_GT(Shown(), before);
    // The waits add up to 2.6 seconds whatever countBegins is: (b - 0.05) + 0.1 + (2.55 - b). That
    // is just before the earliest return at 2.65; the 0.3 below makes 2.9, past the latest at
    // 2.75.
    game.Wait(2.55 - each.countBegins);
    EXPECT_EQ(IsHigh(), each.highFor > 0);

    game.Wait(0.3);
    EXPECT_FALSE(IsHigh());
    EXPECT_EQ(Shown(), game.Coins());
    EXPECT_THAT(Flying(), IsEmpty());
    EXPECT_THAT(game.TakeSounds(), Contains("getcoin").Times(each.coins));
  }
}

TEST_F(Coins, ACreditTakesOverFromADebitThatIsStillCounting) {
  counter.SpendCoin(50);
  game.Wait(0.2);
  const int interrupted = Shown();
  counter.AddCoin_New(1000);
  // The debit stops at once, and the number rests where it was until the credit begins to count.
  // It then climbs to 100 - 50 + 1000 = 1050 without falling first.
  EXPECT_THAT(Watch(1.7), ElementsAre(interrupted));
  const std::vector<int> rising = Watch(1.2);
  EXPECT_TRUE(std::ranges::is_sorted(rising));
  EXPECT_EQ(rising.back(), 1050);
}

TEST_F(Coins, ABurstTakesTheQuadrantsInTurnAndEndsInTheCounter) {
  // A credit of 0 still sends coins, which is enough to watch their paths.
  counter.AddCoin_New(0);
  const std::vector<Theme_CoinAnim*> coins = Flying();
  game.Wait(0.7);
  for (std::size_t i = 0; i < coins.size(); ++i) {
    const Vec2 place = coins[i]->object().CanvasPosition();
    EXPECT_LE(Length(place), 200);
    // By sign of x and y, coins 0 to 3 go to (+,+), (-,+), (-,-) and (+,-), and coin 4 starts
    // over.
    EXPECT_EQ(place.x > 0, i % 4 == 0 || i % 4 == 3) << i;
    EXPECT_EQ(place.y > 0, i % 4 < 2) << i;
  }
  game.Wait(1.5);
  EXPECT_LT(Length(coins.back()->object().CanvasPosition() - counter.endPoint->CanvasPosition()), 1);
}

TEST_F(Coins, ACurvedFlightFlashesOnceAndLeavesNothingBehind) {
  auto& coin =
      layer.Spawn<CoinAnim>([](Object& parent) -> Object& { return parent.AddChild("Coin").Add<CoinAnim>().object(); });
  coin.efx = ui::CoinFlash;
  coin.SetPath({0, 0}, {300, 800});
  coin.SetCanMove();
  game.Wait(0.75);
  // The flash is there at 0.75 seconds; 0.3 later both it and the coin have removed themselves.
  EXPECT_THAT(layer.GetAll<coinefect>(), SizeIs(1));
  game.Wait(0.3);
  EXPECT_THAT(layer.children(), IsEmpty());
}

TEST_F(Coins, TheChestWaitsForATapPaysOnceAndGoesBackToRest) {
  const Vec2 rest{300, -200};
  const Vec2 anywhere{40, 1000};
  auto& chest = layer.Spawn<BoxAnim>([&](Object& parent) -> Object& { return ui::Chest(parent, rest, 0.3f).object(); });
  std::string heard;
  BoxAnim::onBoxOpened.Join(chest, [&] { heard += "paid "; });
  BoxAnim::onAnimEnd.Join(chest, [&] { heard += "ended "; });

  // The second round shows that the chest can be used again after returning to rest.
  for (int round = 0; round < 2; ++round) {
    heard.clear();
    chest.ShowBox();
    // This tap comes while the chest is still arriving, so it must not open it.
    game.harness().Tap(anywhere);
    game.Wait(3);
    EXPECT_FALSE(chest.isopened);
    EXPECT_EQ(chest.object().position, Vec2(0));

    game.harness().Tap(anywhere);
    // A second tap on the opening chest must not pay twice. Counted from the taps, nothing is
    // heard at 2 seconds, the payment by 3.6 and the end by 4.2.
    game.harness().Tap(anywhere);
    game.Wait(2);
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(game.Shows("x 15"));
    game.Wait(1.6);
    EXPECT_EQ(heard, "paid ");
    game.Wait(0.6);
    EXPECT_EQ(heard, "paid ended ");
    EXPECT_EQ(chest.object().position, rest);
    EXPECT_FLOAT_EQ(chest.object().scale.x, 0.3f);
    EXPECT_EQ(chest.boxImg->color, kWhite);
  }
}

TEST_F(Coins, TheRewardBarKeepsItsOldLevelDuringAGainAndFollowsAFall) {
  auto& bar =
      layer.Spawn<RewardSlider>([](Object& parent) -> Object& { return ui::RewardBar(parent, {}, 508).object(); });
  const Object& handle = bar.handle->object();
  bar.InitProgress(0.3f);
  bar.SetProgress(0.6f);
  EXPECT_EQ(bar.main_Img->fill, 0.6f);
  // During a gain the second image stays at the old 0.3 while the main one is already at 0.6, and
  // the handle stays back with it.
  EXPECT_EQ(bar.sub_Img->fill, 0.3f);
  EXPECT_FLOAT_EQ(handle.CanvasPosition().x, -100);
  EXPECT_TRUE(handle.IsShown());
  bar.SetProgress(0.02f);
  // A fall leaves no old level to show, so the second image follows at once. So close to empty the
  // handle is hidden.
  EXPECT_EQ(bar.sub_Img->fill, 0.02f);
  EXPECT_FALSE(handle.IsShown());
}

}  // namespace
}  // namespace vx
