/*
 * Tests the panel that promotes other apps: when it takes the banner's place, which apps it lists,
 * how it caches their packs and how its cells are laid out. A test serves a list with one pack for
 * each app, starts a game, and brings up the panel either by passing a level or by asking the
 * PushManager directly. It then reads the cells from the scene and compares them with reports,
 * stored values and request counts. Restarts keep the stored packs, so they show what a later run
 * takes from the cache.
 */
#include "engine/Resources.h"
#include "engine/draw/Typesetter.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "riddle/boosters/HintShower.h"
#include "scenes/kit/Kit.h"
#include "services/ContentServerTest.h"
#include "services/remote/promotion/Push.h"
#include "services/remote/promotion/PushManager.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

const std::string kFolder = "CrossPromote_Vextora/";
const std::string kConfig = kFolder + "PushConfig";
constexpr const char* kBanner = "banner advert";
/// Its cell's label is too long for one line.
constexpr const char* kLongName = "a.long";

class Promotion : public ContentServerTest {
 protected:
  /// Lists the apps, each with a sound pack; `config` holds the other keys.
  void Promote(const std::vector<std::string>& apps, Json config = Json::object()) {
    for (const std::string& app : apps) {
      // A pack is the cell's label, a line break and then the picture's bytes. The list gives its
      // exact length, by which the game tells whether its stored copy is still current.
      const std::string pack = (app == kLongName ? "Wordsmith Pro Deluxe\n" : "Game\n") + Picture();
      Serve(kFolder + app, pack);
      config["PushList"].push_back({{"packageName", app}, {"assetSize", pack.size()}});
    }
    // Served after the packs, so the list does not name a pack that the server can't deliver yet.
    Serve(kConfig, config.dump());
  }

  /// Asks for the panel, and gives the apps of its cells in their order.
  static std::vector<std::string> Pushed(Play& game) {
    game.Find<PushManager>().Push();
    game.Wait(0.1);
    std::vector<std::string> apps;
    for (const Push* cell : game.Find<PushManager>().GetCanvas()->GetAll<Push>()) apps.push_back(cell->packageName);
    return apps;
  }

  /// The arrow that points to cells out of sight, while it shows.
  static const Object* ScrollHint(Play& game) {
    // The hint lies beside the panel and not inside it, hence the search from the parent. The
    // arrow is the first child of the badge, and the badge alone decides whether it shows.
    Object& hint = *game.Find<PushPanelCtrl>().object().parent()->Find("PushScrollHint");
    const Object& badge = *hint.children().front();
    return badge.IsShown() ? badge.children().front().get() : nullptr;
  }
};

TEST_F(Promotion, TakesTheBannersPlaceFromAPassToTheNextLevel) {
  Promote({"a.one", "a.two", "vextora.quiz.game"});
  Play game = Online(Play::AtLevel(2));
  WatchBrowser(game);
  sequence::Solve(game);
  game.WaitForPopup("SuccessPanel");
  game.Tap<Push>();
  EXPECT_FALSE(game.Shows(kBanner));
  // The address is the store's from the settings, with the app's id attached.
  EXPECT_THAT(opened, ElementsAre("https://store.example/app?id=a.one"));
  EXPECT_THAT(game.TakeEvents(), Contains("PushClick pkg=a.one"));
  // Each turn lasts five seconds and reports one app, in the order of the list. The third id is
  // listed but has no turn, as the count at the end confirms.
  for (const std::string app : {"a.one", "a.two"}) {
    game.Wait(5);
    EXPECT_THAT(game.TakeEvents(), ElementsAre("PushShow pkg=" + app));
  }
  game.Tap("NextLevel");
  game.Wait(5);
  EXPECT_TRUE(game.Shows(kBanner));
  EXPECT_FALSE(game.Shows("Game"));
  // Still two after five more seconds on the next level, so the turns stop when the panel goes.
  EXPECT_EQ(game.log().Count("PushShow"), 2);
}

TEST_F(Promotion, DoesNotFollowAPlayerWhoLeavesAChoiceLevelAtOnce) {
  Promote({"a.one"});
  Play game = Online(Play::AtLevel(4));
  sequence::Solve(game);
  game.WaitUntil("the next level", [&] {
    // Closes the result the moment it appears, before the panel can take its place. The banner
    // must then still be there on the next level.
    if (game.Popup() == "SuccessPanel") game.Back();
    return game.Shows("Level 5");
  });
  EXPECT_TRUE(game.Shows(kBanner));
}

TEST_F(Promotion, LeavesOutInstalledAppsAndReportsANewInstallOnce) {
  const std::vector<std::string> apps{"a.old", "a.fresh", "a.absent"};
  // With two of the three apps installed, one is left to promote. That is below a minimum of two,
  // so the panel stays away and the banner remains. A minimum of one lets it through.
  Promote(apps, {{"minPushCount", 2}});
  Play game =
      Online(Play::AtHome()).With("a.fresh", 1).WithSettings(R"({"local": {"installed_apps": ["a.old", "a.fresh"]}})");
  EXPECT_THAT(Pushed(game), IsEmpty());
  EXPECT_TRUE(game.Shows(kBanner));

  Promote(apps, {{"minPushCount", 1}});
  game.Restart();
  EXPECT_THAT(Pushed(game), ElementsAre("a.absent"));

  Promote(apps, {{"PushMode_Install", true}, {"PushMode_random", true}});
  game.Restart();
  // In this mode installed apps are listed too, but after the one that is not installed.
  EXPECT_THAT(Pushed(game), ElementsAre("a.absent", "a.fresh", "a.old"));
  EXPECT_THAT(game.TakeEvents(), Contains(StartsWith("PushInstalled")).Times(1));
  // The stored 1 marks an app whose installation is still to be reported. The report raises it to
  // 2, so three runs send it only once.
  EXPECT_EQ(game.prefs().GetInt("a.fresh"), 2);
  EXPECT_EQ(Requests(kFolder + "a.old"), 1);
}

TEST_F(Promotion, AFailingServerLeavesTheCacheInUse) {
  Promote({"a.one"});
  Play game = Online(Play::AtHome());
  // Lets the first run store the list and the pack before the server begins to fail.
  game.Wait(0);
  for (const char* answer : {kMissing, kCutOff, "<html>", "{}", R"({"PushList": [], "minPushCount": 1e99})", kSilent}) {
    SCOPED_TRACE(answer);
    Serve(kConfig, answer);
    game.Restart();
    game.Wait(1);
    EXPECT_THAT(Pushed(game), ElementsAre("a.one"));
  }
  // The size of 7 matches the new body but not the stored pack, so the game asks for it again. The
  // body is no usable pack, and the old one stays in place.
  Serve(kConfig, R"({"PushList": [{"packageName": "a.one", "assetSize": 7}]})");
  Serve(kFolder + "a.one", "garbage");
  game.Restart();
  EXPECT_THAT(Pushed(game), ElementsAre("a.one"));
  EXPECT_EQ(Requests(kFolder + "a.one"), 2);
}

TEST_F(Promotion, SkipsUnsafeIdsAndPacks) {
  // The first five ids are rejected by their form. An accepted id also names a stored value, so
  // "Total Coin" would reach the player's coins, which the check of the single coin below rules
  // out. The repeated id must give one cell.
  Promote({"../../x", "Total Coin", "Sound", "a.4b", "a..b", "a.huge", "a.cut", "a.loud", "a.good", "a.good"});
  Serve(kFolder + "a.huge", "Huge\n" + Picture(1025));
  Serve(kFolder + "a.cut", "Cut\n" + Picture().substr(0, 30));
  Serve(kFolder + "a.loud", "<size=90000>Loud\n" + Picture());
  Play game = Online(Play::AtHome()).WithCoins(1);
  EXPECT_THAT(Pushed(game), ElementsAre("a.good"));
  EXPECT_EQ(game.log().Count("bad package id"), 5);
  EXPECT_EQ(game.Coins(), 1);
  EXPECT_THAT(files::List(game.DataPath("PushAsset")), ElementsAre("a.good"));
}

TEST_F(Promotion, ARowOutOfSightIsPointedToAboveTheLevelsResult) {
  // Five cells still fit the full width, as the test of the panel's width shows. The sixth makes
  // the arrow necessary.
  Promote({"a.a", "a.b", "a.c", "a.d", "a.e", "a.f"});
  Play game = Online(Play::AtLevel(2));
  sequence::Solve(game);
  game.WaitForPopup("SuccessPanel");
  game.Wait(1);
  EXPECT_NE(ScrollHint(game), nullptr);
  EXPECT_THAT(game.LayoutFaults(), IsEmpty());
}

TEST_F(Promotion, LooksAgainFiveTimesInARun) {
  Promote({"a.one"});
  Play game = Online(Play::AtHome());
  // Time for seven further passes at 46 s each, 322 s together, but only five are made. With the
  // first that gives six requests.
  game.Wait(7 * 46);
  EXPECT_EQ(Requests(kConfig), 6);
}

TEST_F(Promotion, FitsThePanelToItsCells) {
  std::vector<std::string> apps;
  // One width for each number of cells, from one to five. From four cells on the panel fills the
  // canvas at 1080 and grows no further.
  for (const float width : {220.0f, 712.8f, 842.4f, 1080.0f, 1080.0f}) {
    apps.push_back(fmt::format("a.app{}", apps.size()));
    Promote(apps);
    Play game = Online(Play::AtHome());
    EXPECT_THAT(Pushed(game), SizeIs(apps.size()));
    EXPECT_NEAR(game.Find<PushPanelCtrl>().object().size.x, width, 0.1);
    const auto isReachableCell = [](const ScreenItem& item) { return item.tappable && item.object->Get<Push>(); };
    // Counts the cells that can really be tapped, since a cell may exist in the scene and still be
    // out of reach.
    EXPECT_EQ(std::ranges::count_if(game.harness().Items(), isReachableCell), std::ssize(apps));
    EXPECT_EQ(ScrollHint(game), nullptr) << "all cells are in sight";
  }
}

TEST_F(Promotion, EachSizeModeLaysOutSevenCellsInRowsThatScroll) {
  Promote({"a.a", "a.b", "a.c", "a.d", "a.e", "a.f", "a.g"},
          {{"PanelSetting", {{"PanelHeight", 300}, {"ItemWidth", 110}, {"ItemHeight", 150}, {"SpacingWidth", 100}}}});
  struct Case {
    SizeMode mode;
    float height;
    Vec2 cellScale;
    int columns;
  };
  // The scales follow from a cell of 220 by 200: the server's 110 by 150 gives 0.5 and 0.75, and a
  // panel height of 220 in the automatic mode gives 1.1. Seven cells in 5, 4 or 3 columns make 2,
  // 2 or 3 rows, more than the panel shows at once.
  for (const auto& [mode, height, cellScale, columns] :
       {Case{SizeMode::Custom, 200, {0.95f, 0.95f}, 5}, Case{SizeMode::Auto, 220, {1, 1.1f}, 4},
        Case{SizeMode::Server, 300, {0.5f, 0.75f}, 3}}) {
    SCOPED_TRACE(height);
    Play game = Online(Play::AtHome());
    PanelSettingData& layout = game.Find<PushManager>().layout;
    layout.sizeMode = mode;
    layout.PanelHeight = 220;
    game.Wait(46);  // the next loading pass takes them up
    EXPECT_THAT(Pushed(game), SizeIs(7));

    Object& panel = game.Find<PushPanelCtrl>().object();
    EXPECT_EQ(panel.size, Vec2(1080, height));
    EXPECT_EQ(panel.GetInChildren<Grid>()->columns, columns);
    const Object& last = panel.GetAll<Push>().back()->object();
    EXPECT_NEAR(Length(last.scale - cellScale), 0, 1e-4);
    ASSERT_NE(ScrollHint(game), nullptr);
    EXPECT_EQ(ScrollHint(game)->rotation, -90) << "it points down to the next row";
    game.Tap("TurnPushRows");
    EXPECT_EQ(panel.Get<ScrollView>()->VerticalPosition(), 0) << "a tap scrolls to the last row";
    game.Wait(0.1);
    ASSERT_NE(ScrollHint(game), nullptr);
    EXPECT_EQ(ScrollHint(game)->rotation, 90) << "and then it points up";
    WatchBrowser(game);
    // Picks the cell by its identity and not by its name, so the tap proves that scrolling has
    // brought this very one into reach.
    game.TapWhere("the last cell", [&](const ScreenItem& item) { return &*item.object == &last; });
    EXPECT_EQ(opened.back(), "https://store.example/app?id=a.g");
  }
}

// On the tall screen the panel rises by 105 at home. At a level's result the same screen leaves it
// at the bottom edge, because it would otherwise cover the boosters.
TEST_F(Promotion, RisesOnATallScreenOnlyWhereItLeavesTheBoostersClear) {
  Promote({"a.one", kLongName, "a.three", "a.four", "a.five"});
  const auto rectOf = [](const Object& object) { return object.CanvasPose().Bounds(object.LocalRect()); };
  struct Case {
    ScreenSize screen;
    bool isSolved;  ///< at a level's result, over the boosters, or else at home
    float rise;
  };
  for (const auto& [screen, isSolved, rise] : {Case{{1080, 1920}, true, 0}, Case{{1080, 2340}, true, 0},
                                               Case{{1440, 1920}, true, 0}, Case{{1080, 2340}, false, 105}}) {
    SCOPED_TRACE(fmt::format("{}x{} {}", screen.width, screen.height, isSolved ? "level" : "home"));
    Play game = Online(isSolved ? Play::AtLevel(2).WithScreen(screen) : Play::AtHome().WithScreen(screen));
    if (isSolved) {
      sequence::Solve(game);
      game.WaitForPopup("SuccessPanel");
    } else {
      Pushed(game);
    }
    game.Wait(1);
    const Rect panel = rectOf(game.Find<PushPanelCtrl>().object());
    EXPECT_NEAR(panel.min.y - ui::Screen().min.y, rise, 0.5);
    // Compares the panel's top edge with the lower edge of each visible part of the boosters.
    // Touching is allowed, overlapping is not.
    for (const Graphic* part : game.harness().game.stage.root().GetAll<Graphic>()) {
      if (part->object().IsShown() && part->object().GetInParents<HintShower>()) {
        EXPECT_LE(panel.max.y, rectOf(part->object()).min.y) << part->object().name << " is covered";
      }
    }
    for (const Label* label : game.Find<PushPanelCtrl>().object().GetAll<Label>()) {
      if (label->text != "Wordsmith Pro Deluxe") continue;
      // Measures the label as it is drawn, in its own box and style. The long name must break into
      // two lines, and its letters must still be about 34 units high on the canvas after scaling.
      const TextMetrics drawn = Resources::Get().typesetter().Measure(label->text, label->style, label->object().size);
      EXPECT_EQ(drawn.lines, 2);
      EXPECT_GE(drawn.fontSize * label->object().CanvasPose().scale.y, 34 - 0.5f);
    }
  }
}

}  // namespace
}  // namespace vx
