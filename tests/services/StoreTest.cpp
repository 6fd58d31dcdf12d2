// Purchases, the coin shop and the remove-ads offer in the whole game, with the stand-in store.

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "riddle/level/GameControl.h"
#include "services/store/AdFreePanel.h"
#include "services/store/Purchaser.h"
#include "services/store/ShoppingPanel.h"
#include "shell/coins/CoinPanel.h"
#include "shell/transition/CutAnim.h"
#include "support/FullDisk.h"
#include "support/Play.h"

namespace vx {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Follows a purchase from the order to the saved balance. Each test builds a Play whose settings
// tell the game's store how to behave, then orders through the shop's buttons or, with Buy,
// straight from the Purchaser. Where a test calls Restart, it asks what the disk kept: the grant
// itself, and the ledger file of purchases that are not yet completed.
constexpr const char* kBanner = "banner advert";
constexpr const char* kLedger = "unfinished-purchases";

// `keys` are bare JSON members without braces, so several can be joined by commas.
std::string Store(const std::string& keys) { return R"({"local": {"store": {)" + keys + "}}}"; }

void OpenShop(Play& game) {
  game.Tap("OpenShopPanel");
  game.WaitForPopup("ShoppingPanel");
  game.Wait(0.4);
}

// Needs no shop on screen. The 0.3 seconds are shorter than the positive `paid_after` values used
// here, so in those tests the payment is still open when this returns.
void Buy(Play& game, int number, const char* answer = "Buy") {
  game.Find<Purchaser>().BuyConsumable(number);
  game.Tap(answer);
  game.Wait(0.3);
}

struct Sale {
  const char* price;
  const char* id;
  const char* item;
  int coins;
};
// The position is the product number: Buy(game, 1) is checked against kSales[1], so the order must
// match the numbers that BuyConsumable takes. Zero coins marks the removal of adverts.
constexpr Sale kSales[]{{"$0.99", "vextora.quiz.game.t1", "1", 100},
                        {"$4.99", "vextora.quiz.game.t5", "5", 600},
                        {"$9.99", "vextora.quiz.game.t10", "10", 1500},
                        {"$2.99", "vextora.quiz.game.removeads", "adsfree", 0}};

// Expects a start with 7 coins: the $4.99 pack must leave 607 and keep the banner, while the
// removal of adverts leaves 7, sets the preference and takes the banner away.
void ExpectGranted(Play& game, const Sale& sale) {
  EXPECT_EQ(game.Coins(), 7 + sale.coins);
  EXPECT_EQ(game.prefs().GetInt("Ad For Free"), sale.coins == 0);
  EXPECT_EQ(game.Shows(kBanner), sale.coins > 0);
  EXPECT_THAT(game.TakeEvents(), IsSupersetOf({fmt::format("PurchaseItem item={}", sale.id),
                                               fmt::format("Purchase_Time {}_group_0=1", sale.item)}));
}

TEST(Shop, SellsEachProductAtItsPrice) {
  for (const Sale& sale : kSales) {
    SCOPED_TRACE(sale.id);
    Play game = Play::AtHome().WithCoins(7);
    OpenShop(game);
    game.TapText(sale.price);
    game.Wait(0.1);
    EXPECT_TRUE(game.Shows("Test purchase"));
    game.Tap("Buy");
    game.Wait(3);
    ExpectGranted(game, sale);
    EXPECT_EQ(game.Find<ShoppingPanel>().coin1->text, std::to_string(game.Coins()));
    EXPECT_EQ(game.Find<CoinPanel>().cointext->text, std::to_string(game.Coins()));
  }
}

TEST(Purchases, AnUnfinishedOneIsGrantedOnceInALaterRunWithoutTheShop) {
  for (int number = 0; number < 4; ++number) {
    SCOPED_TRACE(number);
    // A `paid_after` of -1 keeps the payment open for the whole run, so the grant can come only
    // from the next start.
    Play game = Play::AtHome().WithCoins(7).WithSettings(Store(R"("paid_after": -1)"));
    Buy(game, number);
    game.Find<Purchaser>().BuyConsumable(number);
    game.Wait(0.1);
    EXPECT_EQ(game.log().Count("ExistingPurchasePending"), 1);
    EXPECT_EQ(game.Coins(), 7);
    game.Restart();
    ExpectGranted(game, kSales[number]);
    // Another start would reveal a double grant: product 1 would stand at 1207 coins instead of
    // 607.
    game.Restart();
    EXPECT_EQ(game.Coins(), 7 + kSales[number].coins);
    EXPECT_EQ(game.Shows(kBanner), kSales[number].coins > 0);
  }
}

TEST(Purchases, OneThatWasSavedButNeverCompletedIsNotGrantedAgain) {
  Play game = Play::AtHome().WithSettings(Store(R"("paid_after": 1)"));
  Buy(game, 1);
  // Taken while the payment is open, this copy still lists the purchase that is granted a moment
  // later.
  const std::string ledger = files::Read(game.DataPath(kLedger)).value();
  game.Wait(1);
  game.Restart();
  // Restart only ends the game, and the next one starts when it is first asked for something, so
  // the old ledger lies ready for that start. It now names a purchase whose 600 coins are already
  // saved.
  files::Write(game.DataPath(kLedger), ledger);
  EXPECT_EQ(game.Coins(), 600);
  EXPECT_FALSE(files::Exists(game.DataPath(kLedger)));
  Buy(game, 1);
  game.Wait(1);
  EXPECT_EQ(game.Coins(), 1200);
}

TEST(Purchases, EachIsGrantedByItsOwnId) {
  Play game = Play::AtHome().WithSettings(Store(R"("paid_after": 2)"));
  // Both payments are open together, and the order of buying is not the order of the product
  // numbers.
  Buy(game, 1);
  Buy(game, 0);
  game.Wait(2);
  EXPECT_EQ(game.Coins(), 700);
  EXPECT_EQ(game.Find<Purchaser>().ProcessPurchase({"vextora.quiz.game.t20"}), PurchaseProcessingResult::Complete);
  EXPECT_EQ(game.log().Count("Unrecognized product"), 1);
  EXPECT_EQ(game.Coins(), 700);
}

TEST(Purchases, StayPendingUntilTheGrantIsOnDisk) {
  Play game = Play::AtHome().WithSettings(Store(R"("paid_after": 1)"));
  Buy(game, 1);
  // The payment falls due while nothing can be written. The ledger was written before that, during
  // Buy, and must outlast the failed saves.
  FullDisk::During([&] { game.Wait(4); });
  EXPECT_TRUE(files::Exists(game.DataPath(kLedger)));
  game.Wait(2.1);
  EXPECT_FALSE(files::Exists(game.DataPath(kLedger)));
  // Only a new start shows that the coins reached the disk, and exactly 600 shows that the
  // repeated tries granted them once.
  game.Restart();
  EXPECT_EQ(game.Coins(), 600);
}

TEST(Purchases, AFailureIsLoggedAndChangesNothing) {
  struct Case {
    const char *store, *answer, *line;
  };
  // With a null answer nothing is tapped after the price. In the last case the store has no
  // special settings, and the failure is the player's own Cancel.
  for (const auto& [store, answer, line] : {
           Case{R"("ready_after": -1)", nullptr, "BuyProductID FAIL. Not initialized."},
           Case{R"("status": "PurchasingUnavailable")", nullptr, "Billing disabled!"},
           Case{R"("withdrawn": ["vextora.quiz.game.t1"])", nullptr, "not available for purchase"},
           Case{R"("declines": true)", "Buy", "PurchaseFailureReason: PaymentDeclined"},
           Case{"", "Cancel", "PurchaseFailureReason: UserCancelled"},
       }) {
    SCOPED_TRACE(line);
    Play game = Play::AtHome().WithSettings(Store(store));
    OpenShop(game);
    game.TapText("$0.99");
    if (answer) game.Tap(answer);
    game.Wait(1);
    EXPECT_EQ(game.log().Count(line), 1);
    EXPECT_TRUE(game.CanTap("ClosePanel"));
    game.Restart();
    EXPECT_EQ(game.Coins(), 0);
  }
}

TEST(Shop, TheBackKeyCancelsTheSheetAndThenClosesTheShopWhichPausedTheLevel) {
  Play game = Play::AtLevel(12);
  const GameControl& level = game.Find<GameControl>();
  OpenShop(game);
  game.TapText("$9.99");
  game.Wait(0.1);
  game.Back();
  game.Wait(0.5);
  EXPECT_EQ(game.log().Count("UserCancelled"), 1);
  EXPECT_TRUE(level.pause);
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(level.pause);
}

TEST(Shop, StopsSellingTheRemovalOfAdvertsWhenShownAgain) {
  Play game = Play::AtHome();
  OpenShop(game);
  // Buys past the shop's own buttons while the shop is open: the offer stays on the open panel and
  // goes only when the shop is shown again.
  Buy(game, kRemoveAdverts);
  EXPECT_TRUE(game.Shows("$2.99"));
  game.Tap("ClosePanel");
  OpenShop(game);
  EXPECT_FALSE(game.Shows("$2.99"));
}

TEST(Shop, PaysForAnAdvertAndWaitsForTheNext) {
  Play game = Play::AtHome().WithAdverts().WithSettings(R"({"local": {"adverts": {"load_after": 12}}})");
  game.Find<CutAnim>().LoadScene_Start();  // the first scene's shop must hear nothing more
  game.Wait(1.5);
  OpenShop(game);
  // The balances after each advert, at 15 coins apiece. Each pass starts with a dead button,
  // because the next advert is still loading.
  for (const int coins : {15, 30}) {
    EXPECT_FALSE(game.Find<ShoppingPanel>().button->interactable);
    game.WaitUntil("an advert", [&] { return game.Shows("Free"); });
    game.Tap("WacthAds");
    game.Wait(3.2);
    game.Tap("CloseAdvert");
    game.Wait(0.2);
    EXPECT_EQ(game.Coins(), coins);
  }
  EXPECT_THAT(game.TakeEvents(), Contains("rewardAd src=Shop").Times(2));
}

TEST(Shop, ItsOwnGrantCountsUpToTheBalance) {
  // The count starts one above the old balance, so its first value already differs from what was
  // shown before.
  EXPECT_EQ(ShoppingPanel::CountAt(100, 115, 0), 101);
  EXPECT_EQ(ShoppingPanel::CountAt(100, 115, 0.5f), 109);
  EXPECT_EQ(ShoppingPanel::CountAt(100, 115, 1), 115);

  Play game = Play::AtHome().WithCoins(100);
  OpenShop(game);
  auto& shop = game.Find<ShoppingPanel>();
  const Ref<Object> panel = shop.object().AddChild("Panel"), mask = shop.object().AddChild("Mask");
  shop.StartRoutine(&ShoppingPanel::Getcoin, panel, mask);
  // The 10 coins are booked at once; only the label takes time to catch up.
  EXPECT_EQ(game.Coins(), 110);
  game.Wait(2.6);
  EXPECT_EQ(shop.coin2->text, "110");
  EXPECT_FALSE(panel || mask);
}

TEST(AdFreeOffer, ComesOnceAtLevelSevenAndLeadsToTheShop) {
  for (const auto& [level, removed, shown] : {std::tuple{6, 0, false}, {8, 0, false}, {7, 1, false}, {7, 0, true}}) {
    Play game = Play::AtHome().With("EnglishLevel", level).With("Ad For Free", removed);
    // Starts the game, which AdFreePanel::Open needs but, being static, cannot ask of this Play.
    game.Wait(0);
    AdFreePanel::Open();
    EXPECT_EQ(game.prefs().Has("HasShowAdPanel"), shown);
    if (!shown) continue;
    game.Tap("OnClickShop");
    game.WaitForPopup("ShoppingPanel");
    game.Tap("ClosePanel");
    AdFreePanel::Open();
    game.Wait(0.5);
    EXPECT_EQ(game.Popup(), "");
  }
}

TEST(Shop, ItsScreensKeepTheRulesOfTheLook) {
  for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
    for (const int theme : {0, 1}) {
      Play game = Play::AtHome().WithTheme(theme).WithScreen(screen).WithAdverts().With("EnglishLevel", 7);
      game.Wait(0);
      AdFreePanel::Open();
      game.Wait(0.5);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      game.Tap("OnClickShop");
      game.Wait(1);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vx
