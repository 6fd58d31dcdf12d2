/*
 * Opens the picture, emoji and phrase modes from the home scene, then follows the tickets and the
 * reward chests of the picture mode. The tests write levels, coins and language into the
 * preferences and read the outcome from the screen, the scene and the reported events. Two numbers
 * decide about an entry: the player's level unlocks it, and the mode's own level tells whether a
 * board is left.
 */
#include <map>

#include "core/state/GameData.h"
#include "modes/picture/PicRewardPanel.h"
#include "modes/picture/PictureBtn.h"
#include "modes/picture/TicketPanel.h"
#include "play/modes/Modes.h"

namespace vx::modes {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(ModeEntries, OpenAfterTheirLevelAndCloseAfterTheirLast) {
  const struct {
    Mode mode;
    int unlockLevel;
    // A function and not a number, so that the count is read only when the game of that case runs.
    int (*count)();
    const char* locked;
    const char* finished;
  } cases[]{{kPicture, 15, GameData::GetPicCount, "Unlock After Level 15", "Coming Soon !"},
            {kEmoji, 30, GameData::GetEmojiCount, "Unlocks after level 30", "New levels are coming soon!"},
            {kPhrase, 45, GameData::GetPhraseCount, "Unlock After Level 45", "Coming Soon !"}};
  for (const auto& [mode, unlockLevel, count, locked, finished] : cases) {
    Play game = Play::AtHome().With("EnglishLevel", unlockLevel);
    game.Tap(mode.button);
    EXPECT_TRUE(game.Shows(locked));
    game.Wait(1.6);
    EXPECT_FALSE(game.Shows(locked));

    // The unlock level itself is still locked: the picture mode refuses at 15 and opens at 16.
    GameData::SetLevel(unlockLevel + 1);
    // Levels count from 1, so the last one still opens a board and one more means that all are
    // solved.
    game.prefs().Set(mode.LevelKey(), count() + 1);
    game.Tap(mode.button);
    EXPECT_TRUE(game.Shows(finished));

    game.prefs().Set(mode.LevelKey(), count());
    Enter(game, mode);
    EXPECT_EQ(Live().level, count());
  }
}

TEST(ModeEntries, ShowOnlyInTheirLanguages) {
  for (const std::string language : {"Spanish", "French"}) {
    Play game = Play::AtHome().With("Language", language);
    EXPECT_EQ(game.CanTap(kEmoji.button), language == "Spanish");
    EXPECT_FALSE(game.CanTap(kPicture.button) || game.CanTap(kPhrase.button));
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  }
}

TEST(PictureTickets, TheFifteenthLevelAddsOne) {
  Play game = Play::AtLevel(15);
  board::Solve(game);
  CutAnim::single->LoadScene_Start();
  game.WaitForIntro();
  // One ticket was there before, and the solved level adds the second.
  EXPECT_EQ(game.Find<PictureBtn>().tickCountText->text, "X2");
}

TEST(PictureTickets, ThePanelLetsInForCoins) {
  // 29 coins are one short of the entry price. At level 30, 29 levels are done and the next ticket
  // comes with the 30th, hence "1 more"; at level 46, 45 are done and a full 15 remain.
  Play game = Before(kPicture, 1).WithCoins(29).With("EnglishLevel", 30).InTestMode();
  game.Tap("OpenTestPanel");
  game.Tap("TicketPanel");
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("Complete 1 more level"));
  EXPECT_FALSE(game.CanTap("OnClickAD"));
  game.Tap("OnClickCoin");
  game.WaitForPopup("ShoppingPanel");
  game.Wait(0.5);
  game.Back();

  game.prefs().Set("Total Coin", 30);
  game.Tap("OnClickCoin");
  game.WaitForScene("Picture");
  EXPECT_EQ(game.Coins(), 0);
  EXPECT_THAT(game.TakeEvents(), Contains("PictureMode Start=Coin"));
}

TEST(PictureTickets, ThePanelLetsInForAVideo) {
  Play game = Before(kPicture, 1).WithAdverts({"rewarded"});
  game.Wait(1);
  TicketPanel::single->OpenPanel();
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("Complete 15 more level"));
  EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  WatchAdvert(game, "OnClickAD");
  game.WaitForScene("Picture");
  EXPECT_THAT(game.TakeEvents(), Contains("AdsSource FullAds=PlayPictureMode"));
}

TEST(PictureTickets, WithNoLevelLeftThePanelTakesNothingAndSaysSo) {
  // Coins and an advert are both at hand, so a refusal can only come from the missing level.
  Play game = Before(kPicture, 1).WithCoins(30).WithAdverts({"rewarded"});
  game.Wait(1);
  game.prefs().Set(kPicture.LevelKey(), GameData::GetPicCount() + 1);
  const std::string home = game.Scene();
  TicketPanel::single->OpenPanel();
  game.Wait(0.5);
  for (const char* button : {"OnClickAD", "OnClickCoin"}) {
    game.Tap(button);
    EXPECT_TRUE(game.Shows("New levels are coming soon!")) << button;
    EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << button;
    // The message has to go before the next button is tapped, or the second check would pass on
    // the first button's message.
    game.Wait(2);
    EXPECT_FALSE(game.Shows("New levels are coming soon!")) << button;
    EXPECT_FALSE(game.CanTap("CloseAdvert")) << button;
    EXPECT_EQ(game.Scene(), home) << button;
  }
  EXPECT_EQ(game.Popup(), "TicketPanel");
  EXPECT_EQ(game.Coins(), 30);
}

void TapChests(Play& game, int first, int last) {
  for (int i = first; i <= last; ++i) {
    // Chests are matched by object identity, which tells one from another however alike they look.
    const Object& chest = PicRewardPanel::single->rewardBoxes[i]->object();
    game.TapWhere("a chest", [&](const ScreenItem& item) { return item.object.Get() == &chest; });
  }
  game.Wait(0.6);
}

TEST(PictureChests, NineOpenWithTwoVideosAndNoMore) {
  Play game = Before(kPicture, 1).WithAdverts({"rewarded"}).InTestMode();
  Enter(game, kPicture);
  game.Tap("OpenTestPanel");
  game.Tap("PicRewardPanel");
  TapChests(game, 5, 8);
  EXPECT_TRUE(game.Shows("X35")) << "three keys open three chests";
  EXPECT_TRUE(game.CanTap("GetReward"));
  EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  // Three keys at the start and three for each video make nine. Each pass taps all the chests, the
  // open ones too, and still the last one opens.
  for (int video = 0; video < 2; ++video) {
    WatchAdvert(game, "OnClickAD");
    game.Wait(3);
    TapChests(game, 0, 8);
  }
  EXPECT_FALSE(game.CanTap("OnClickAD"));

  // Closing shuts the chests again, and a reward may arrive late.
  PicRewardPanel& panel = *PicRewardPanel::single;
  game.Back();
  game.Wait(0.5);
  panel.Open();
  panel.OnADReward();
  TapChests(game, 0, 0);
  // The chest is shut after the reopening, and a reward without a video must not have brought a
  // key for it.
  EXPECT_FALSE(panel.rewardBoxes[0]->isOpened);

  game.Tap("GetReward");
  // A second tap before the scene changes must not pay again.
  game.Tap("GetReward");
  game.WaitForScene("Start");
  EXPECT_EQ(game.Coins(), 125);
}

TEST(PictureChests, DrawnRewardsHaveTheirShares) {
  std::map<int, int> percent;
  // Going through all hundred rolls gives the exact shares without any chance: 40 + 40 + 15 + 4 +
  // 1 = 100.
  for (int roll = 0; roll < 100; ++roll) ++percent[PicRewardPanel::RewardFor(roll)];
  EXPECT_EQ(percent, (std::map<int, int>{{5, 40}, {10, 40}, {15, 15}, {20, 4}, {50, 1}}));
}

}  // namespace
}  // namespace vx::modes
