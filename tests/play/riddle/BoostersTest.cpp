/*
 * Covers the three helps of a letter riddle: searchbtn reveals a letter, deletebtn removes useless
 * ones and SkipItem passes the level. A help is paid with a stored item first, then with coins,
 * and the shop opens when both are short. At the usual prices of 15, 35 and 50 the tests start
 * with just enough coins to show by the balance which taps were charged.
 */
#include "play/riddle/Riddles.h"
#include "riddle/boosters/CheckPanel.h"
#include "riddle/boosters/ItemButton.h"
#include "services/store/ShoppingPanel.h"

namespace vx::riddles {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(Boosters, AnItemGoesBeforeCoinsAndNothingIsTakenWhenBothAreShort) {
  // The first tap uses the item, the second takes 15 of the 29 coins, and the third finds 14,
  // which is too little. Two letters are therefore revealed, not three.
  Play game = Play::AtLevel(kCandle).WithCoins(29).With("SearchNunbers", 1);
  const searchbtn& button = game.Find<searchbtn>();
  EXPECT_TRUE(button.corn->IsShown());
  EXPECT_FALSE(button.coin->IsShown());

  game.Tap<searchbtn>();
  EXPECT_EQ(game.Coins(), 29);
  EXPECT_FALSE(button.corn->IsShown());
  EXPECT_TRUE(button.coin->IsShown());
  game.Tap<searchbtn>();
  game.Tap<searchbtn>();
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
  EXPECT_EQ(game.Coins(), 14);
  EXPECT_EQ(game.prefs().GetInt("SearchNunbers"), 0);
  EXPECT_EQ(board::Slots(), "CA____");
}

TEST(Boosters, AShopThatIsStillInViewTakesUpTheStoredBalance) {
  Play game = Play::AtLevel(kCandle).WithCoins(5);
  game.Tap<searchbtn>();
  game.WaitForPopup("ShoppingPanel");
  game.Wait(1);
  game.prefs().Set("Total Coin", 40);
  // Asks for the shop while it is already open. The balance was changed in the store behind its
  // back, so the labels must be read anew.
  GameControl::single->Shopping();
  EXPECT_EQ(ShoppingPanel::single->coin1->text, "40");
  EXPECT_EQ(ShoppingPanel::single->coin2->text, "40");
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
}

TEST(Boosters, AStoredPriceBucketIsShownAndCharged) {
  Play game = Play::AtLevel(kCandle).WithCoins(100).With("CostTestID", 3);
  EXPECT_TRUE(game.Shows("120"));
  game.Tap<searchbtn>();
  game.Tap<deletebtn>();
  // This bucket asks 35 for a letter and 60 for the removal, in place of 15 and 35.
  EXPECT_EQ(game.Coins(), 100 - 35 - 60);
}

TEST(Boosters, TheyAreFreeWhileTheTutorialRuns) {
  Play game = Play::AtLevel(2).With("DeleteNumbers", 1);
  game.prefs().Set("Tutorial Step", 3);
  game.Tap<searchbtn>();
  game.Tap<deletebtn>();
  // Slots and keys are joined into one string: B is revealed in the first of three slots, and D
  // and E are the keys left.
  EXPECT_EQ(board::Slots() + board::FreeKeys(), "B__DE");
  EXPECT_EQ(game.prefs().GetInt("DeleteNumbers"), 1);
  game.Tap<SkipItem>();
  EXPECT_TRUE(game.Shows("free"));
  game.Tap("CheckTrue");
  WaitForLevel(game, 3);
  EXPECT_EQ(game.Coins(), 0);
}

TEST(Boosters, ARevealTakesItsLetterFromAWrongSlotAndMakesRoomOnAFullBoard) {
  Play game = Play::AtLevel(kSock).WithCoins(100);
  game.Tap<deletebtn>();
  // This gives KS__, and taking back the K leaves S in the second slot. The reveal then has no
  // free S key and must move that letter to the first slot.
  board::Type(game, "KS");
  board::TapSlot(game, 0);
  game.Tap<searchbtn>();
  EXPECT_EQ(board::Slots(), "S___");
  EXPECT_EQ(board::FreeKeys(), "CKO");

  board::Type(game, "OKC");
  game.Tap<searchbtn>();
  // The board was full with SOKC. The reveal puts C into the third slot, taking it from the
  // fourth, and the K that stood there goes back to its key.
  EXPECT_EQ(board::Slots(), "SOC_");
  game.Tap<searchbtn>();
  EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), kSock + 1);
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 1);
  game.Tap<searchbtn>();
  // The fourth tap comes after the level is solved and is not charged, though the 20 coins left
  // would have paid for it.
  EXPECT_EQ(game.Coins(), 100 - 35 - 3 * 15);
}

TEST(Boosters, UselessLettersAreRemovedOnceALevelAlsoAcrossARestart) {
  Play game = Play::AtLevel(kCandle).WithCoins(200);
  game.Tap<searchbtn>();
  board::FillWrongly(game);
  game.Tap<deletebtn>();
  // The removal also empties the wrongly filled slots, but the revealed C stays. The free keys are
  // then the rest of CANDLE.
  EXPECT_EQ(board::Slots(), "C_____");
  EXPECT_EQ(board::FreeKeys(), "ADELN");

  game.Restart();
  game.Tap<deletebtn>();
  // 200 less 15 and 35: the removal after the restart is refused without a charge, and the button
  // is tinted to show it is spent.
  EXPECT_EQ(game.Coins(), 150);
  EXPECT_EQ(board::FreeKeys(), "ADELN");
  EXPECT_NE(game.Find<deletebtn>().button->color, kWhite);

  board::Solve(game);
  GameControl::single->NextLevel();
  WaitForLevel(game, kCandle + 1);
  EXPECT_EQ(game.Find<deletebtn>().button->color, kWhite);
}

TEST(Skip, ItShowsTheAnswerAndPassesWithoutBonusOrPanel) {
  Play game = Play::AtLevel(kSock).WithCoins(60).With("SkipNumbers", 1);
  game.Tap<SkipItem>();
  EXPECT_TRUE(game.Shows("Skip this level for 50 coins?"));
  game.Tap("Close");
  board::FillWrongly(game);
  game.Tap<SkipItem>();
  game.Tap("CheckTrue");
  game.Wait(1);
  EXPECT_EQ(board::Slots(), "SOCK");
  // The item paid, so the coins are untouched, although the popup names the coin price. Closing
  // the first popup used up nothing.
  EXPECT_EQ(game.Coins(), 60);
  EXPECT_THAT(game.TakeEvents(), Contains(HasSubstr("Boost_Skip")).Times(1));
  EXPECT_TRUE(game.Find<SkipItem>().coin->IsShown());

  WaitForLevel(game, kCandle);
  EXPECT_EQ(game.Popup(), "");
  game.Tap<SkipItem>();
  game.Tap("CheckTrue");
  WaitForLevel(game, kOnion);
  EXPECT_EQ(game.Coins(), 10);
  EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), kOnion);
  // Skipped levels move the player on but bring the chest no nearer.
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 0);

  game.Tap<SkipItem>();
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
}

TEST(Skip, TheFirstAnswerToThePopupCounts) {
  Play game = Play::AtLevel(kSock).WithCoins(200);
  game.Tap<SkipItem>();
  game.Tap("CheckTrue");
  // Called directly, as the popup may no longer take taps. The late Close must not cancel the
  // skip, nor the second CheckTrue take another 50 coins.
  game.Find<CheckPanel>().Close();
  game.Find<CheckPanel>().CheckTrue();
  WaitForLevel(game, kCandle);
  EXPECT_EQ(game.Coins(), 150);
}

}  // namespace
}  // namespace vx::riddles
