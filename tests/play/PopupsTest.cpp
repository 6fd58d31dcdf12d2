/*
 * Opens and closes popups on a live home scene and checks which are open, how large they stand and
 * how dark the mask behind them is. Blank popups take the place of real ones, so the outcome
 * depends on PanelManager and not on a popup's content. A test adds the ids it needs, calls the
 * manager, and reads the open popups from bottom to top through Settled. Shorter waits catch a
 * popup in the middle of its movement.
 */
#include <gmock/gmock.h>

#include "core/state/GameCommon.h"
#include "shell/LiveMode.h"
#include "shell/popups/PanelManager.h"
#include "support/Play.h"

namespace vx {
namespace {

using namespace testing;
using enum PopupId;

/// An empty popup in the place of a real one.
struct Blank : PopupBase {
  using PopupBase::PopupBase;
  // Counts only closes made by the back key, which tells which popup took a key press.
  void OnClosedByBackKey() override { ++backKeyCloses; }
  // Hidden gives -1, which keeps it apart from 0, a popup that is still shown but shrunk to
  // nothing.
  float scale() const { return object().IsShown() ? object().scale.x : -1; }

  int backKeyCloses = 0;
};

class Popups : public Test {
 protected:
  Blank& Add(PopupId id) {
    return panels.object().Spawn<Blank>(
        [id](Object& parent) -> Object& { return parent.AddChild("Blank").Add<Blank>(id).object(); });
  }
  std::vector<std::string> Settled() {
    // Long enough for opening and closing movements to run out before the names are read.
    game.Wait(0.6);
    return game.harness().Popups();
  }
  // As with the scale, -1 means that the mask is hidden, while 0 means that it is shown and fully
  // clear.
  float Dimming() const { return panels.mask->object().IsShown() ? panels.mask->color.a : -1; }

  // Has to stay above the manager: members are initialised in order, and the reference below is
  // looked up in this game.
  Play game = Play::AtHome();
  PanelManager& panels = game.Find<PanelManager>();
};

TEST_F(Popups, OnlyOneOfTheStackingKindOpensOverAnother) {
  Blank& settings = Add(Setting);
  for (const PopupId id : {Language, Shop, Rate}) Add(id);
  panels.OpenSettingPanel();
  // Refused, as the settings are already open, and so is the shop further down. Only the language
  // list may open over them, so four requests leave two popups.
  panels.OpenRatePanel();
  game.Wait(0.1);
  panels.OpenLanguagePanel();
  panels.OpenShopPanel();
  EXPECT_THAT(Settled(), ElementsAre("SettingPanel", "ToggleGroupManager"));
  EXPECT_EQ(settings.scale(), 0);
  EXPECT_TRUE(GameCommon::single->pause);
  EXPECT_FALSE(game.CanTap("LoadGame"));

  panels.CloseLanguagePanel();
  // The language list is still closing at this point, and the settings beneath must not have begun
  // to grow back.
  game.Wait(0.15);
  EXPECT_EQ(settings.scale(), 0);
  EXPECT_THAT(Settled(), ElementsAre("SettingPanel"));
  EXPECT_EQ(settings.scale(), 1);
  EXPECT_FLOAT_EQ(Dimming(), 0.55f);

  panels.CloseSettingPanel();
  EXPECT_THAT(Settled(), IsEmpty());
  EXPECT_TRUE(game.CanTap("LoadGame"));
}

TEST_F(Popups, TheBackKeyClosesFromTheTopAndSparesPopupsThatMustBeAnswered) {
  Blank& result = Add(Success);
  Blank& shop = Add(Shop);
  Add(Quit);
  panels.OpenSuccessPanel();
  panels.OpenShopPanel();
  // The first press closes the shop. The second meets the level-complete popup, which must be
  // answered, and changes nothing.
  for (int i = 0; i < 2; ++i) {
    game.Back();
    EXPECT_THAT(Settled(), ElementsAre("SuccessPanel"));
    EXPECT_EQ(result.scale(), 1);
  }
  EXPECT_EQ(shop.backKeyCloses, 1);

  panels.CloseSuccessPanel(0);
  // With no popup left, the back key opens the quit prompt, and a further press closes it.
  game.Back();
  EXPECT_THAT(Settled(), ElementsAre("QuitPanel"));
  game.Back();
  EXPECT_THAT(Settled(), IsEmpty());
  EXPECT_EQ(Dimming(), -1);
}

TEST_F(Popups, ClosingOneThatIsNotOnTopLeavesTheTopOneAlone) {
  for (const PopupId id : {Check, Rate}) Add(id);
  Blank& shop = Add(Shop);
  panels.OpenCheckPanel();
  panels.OpenShopPanel();
  // The rate popup was never opened, so closing it must not touch the two that are.
  panels.CloseRatePanel();
  EXPECT_THAT(Settled(), ElementsAre("CheckPanel", "ShoppingPanel"));
  panels.CloseCheckPanel();
  // A repeated close of the same popup must not take the shop along.
  panels.CloseCheckPanel();
  EXPECT_THAT(Settled(), ElementsAre("ShoppingPanel"));
  EXPECT_EQ(shop.scale(), 1);
  EXPECT_FLOAT_EQ(Dimming(), 0.55f);
}

TEST_F(Popups, ACallbackMayOpenTheNextPopupAndEndsWithItsOwner) {
  Blank& rate = Add(Rate);
  Blank& owner = Add(Check);
  panels.OpenRatePanel();
  Settled();
  panels.CloseRatePanel(kPopupTime, {owner, [&] { panels.OpenRatePanel(); }});
  game.Wait(0.1);
  EXPECT_THAT(Settled(), ElementsAre("RatePanel"));
  EXPECT_EQ(rate.scale(), 1);
  EXPECT_FLOAT_EQ(Dimming(), 0.55f);

  panels.CloseRatePanel(kPopupTime, {owner, [&] { panels.OpenRatePanel(); }});
  // The owner goes before the close has finished, so its callback is dropped and nothing reopens.
  owner.object().Destroy();
  EXPECT_THAT(Settled(), IsEmpty());
}

TEST_F(Popups, ReopeningHalfWayThroughTheCloseKeepsThePopupAndDropsTheCallback) {
  Blank& rate = Add(Rate);
  panels.OpenRatePanel();
  Settled();
  // The callback fails the test if it ever runs, be it during the close or after the reopening.
  panels.CloseRatePanel(kPopupTime, {rate, [] { ADD_FAILURE(); }});
  game.Wait(0.15);
  panels.OpenRatePanel();
  EXPECT_THAT(Settled(), ElementsAre("RatePanel"));
  EXPECT_EQ(rate.scale(), 1);
  EXPECT_FLOAT_EQ(Dimming(), 0.55f);
}

TEST_F(Popups, TheCalendarsMaskIsClearAndStillBlocksTaps) {
  Add(DailyChallenge);
  panels.OpenDailyChallenge(0);
  Settled();
  // Clear but not hidden, which would read -1; the mask being there is what stops the tap.
  EXPECT_EQ(Dimming(), 0);
  EXPECT_FALSE(game.CanTap("LoadGame"));
}

TEST_F(Popups, TheLiveModeDecidesOnPauseAndShop) {
  struct Level : LiveMode {
    bool IsDecided() const override { return solved; }
    bool PausesOnBackKey() const override { return true; }
    bool solved = true;
  } level;
  LiveMode::current = level;
  for (const PopupId id : {Pause, Shop}) Add(id);
  // While the level is decided the shop stays shut, so the back key finds nothing to close and
  // opens the pause. Had the shop opened, the key would only have closed it.
  game.Tap("OpenShopPanel");
  game.Back();
  EXPECT_THAT(Settled(), ElementsAre("PausePanel"));

  game.Back();
  level.solved = false;
  game.Tap("OpenShopPanel");
  EXPECT_THAT(Settled(), ElementsAre("ShoppingPanel"));
}

TEST_F(Popups, TheRankingExperimentPicksTheLevelCompletePanel) {
  for (const int group : {0, 1}) {
    game.prefs().Set("TestRank", group);
    // The group is stored before a new manager is spawned for it. Both panels carry the id
    // Success, so looking that id up shows which one was taken.
    const auto& manager = panels.object().Spawn<PanelManager>([](Object& parent) -> Object& {
      Object& layer = parent.AddChild("Popups");
      auto& added = layer.Add<PanelManager>();
      added.successPanel_rank = layer.AddChild("Rank").Add<Blank>(Success);
      added.successPanel_normal = layer.AddChild("Normal").Add<Blank>(Success);
      return layer;
    });
    EXPECT_EQ(PopupBase::Find(Success), group == 1 ? manager.successPanel_rank : manager.successPanel_normal);
  }
}

}  // namespace
}  // namespace vx
