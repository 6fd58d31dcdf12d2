/*
 * Puts an update notice on a test server, starts a game that reads it, and checks which popup
 * comes up and how it can be left. Notice and Entry build the JSON, and the tests vary one part of
 * it at a time. The notice must be served before the game is first used, since that is when the
 * game starts. The addresses sent to the browser gather in `opened`, which outlives a single game
 * within a test.
 */
#include "services/ContentServerTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNotice = "vextora.json";
constexpr const char* kPrompt = "UpdatePanel";

// `entries` goes in as raw JSON, so a test can pass several entries joined by commas, or a broken
// one.
std::string Notice(const std::string& entries, const std::string& app = "vextora.quiz.game") {
  return R"({"Update": {"NewAppID": ")" + app + R"(", "Type": [)" + entries + "]}}";
}

// The doubled braces are fmt's escape for single ones: Entry(3) gives {"RemindTimes": 3,
// "RemindVersion": "51", "Country": ""}.
std::string Entry(int times, const std::string& versions = "51", const std::string& countries = "") {
  return fmt::format(R"({{"RemindTimes": {}, "RemindVersion": "{}", "Country": "{}"}})", times, versions, countries);
}

using UpdatePrompt = ContentServerTest;

// Versions and countries are lists compared by whole items: "50,51" names version 51, but "5,510"
// does not. The first entry that fits decides, so one with 0 reminders hides the 5 of the entry
// after it, while a malformed entry or one for version 50 is passed over. The notice with 2 MiB of
// trailing blanks is still valid JSON, so only its size can rule it out.
TEST_F(UpdatePrompt, ShowsOnlyForASoundNoticeThatNamesThisPlayer) {
  for (const auto& [notice, shows] : std::vector<std::pair<std::string, bool>>{
           {Notice(Entry(1, "50,51")), true},
           {Notice(Entry(1, "5,510")), false},
           {Notice(Entry(1, "51", "fr,de")), true},
           {Notice(Entry(1, "51", "fr,DE")), false},
           {Notice(Entry(0) + "," + Entry(5)), false},
           {Notice(R"({"RemindTimes": "many"},)" + Entry(5, "50") + "," + Entry(5)), true},
           {Notice(Entry(1), "com.example.next"), true},
           {Notice(Entry(1), "com.example.installed"), false},
           {Notice(Entry(1), "x.y&referrer=z"), false},
           {R"({"Update": 5})", false},
           {std::string(100'000, '['), false},
           {Notice(Entry(1)) + std::string(2 << 20, ' '), false},
           {"\xff\xfe", false},
           {"\x1b[2J", false},
           {kMissing, false},
           {kCutOff, false},
           {kSilent, false},
       }) {
    // Some notices run to 100,000 characters and more, too long for a failure message.
    SCOPED_TRACE(notice.substr(0, 200));
    Serve(kNotice, notice);
    Play game = Online(Play::AtHome())
                    .WithSettings(R"({"country": "de", "local": {"installed_apps": ["com.example.installed"]}})");
    EXPECT_EQ(game.Popup(), shows ? kPrompt : "");
    // An escape character in a notice must not reach the log as it came.
    EXPECT_EQ(game.log().Count("\x1b"), 0);
  }
}

TEST_F(UpdatePrompt, AnOptionalOneComesAsOftenAsAllowedAndHandsOnToTheNextOffer) {
  Serve(kNotice, Notice(Entry(3)));
  Play game = Online(Play::AtHome()).With("Tutorial Step", 0);
  WatchBrowser(game);
  const std::function<void()> kWaysOut[]{[&] { game.Tap("OnClickUpdate"); }, [&] { game.TapText("Later"); },
                                         [&] { game.Back(); }};
  for (const auto& leave : kWaysOut) {
    ASSERT_EQ(game.Popup(), kPrompt);
    game.Wait(0.4);
    // AtHome sets this preference to hold the theme offer back. Without it, that offer is next in
    // line once the prompt is left.
    game.prefs().Delete("HasShowTheme");
    leave();
    game.WaitForPopup("ThemeChange");
    game.Restart();
  }
  // Of the three ways out, only the update button opens the store. The fourth start has used up
  // its 3 reminders and shows no prompt.
  EXPECT_THAT(opened, ElementsAre("https://store.example/app?id=vextora.quiz.game"));
  EXPECT_NE(game.Popup(), kPrompt);
  EXPECT_EQ(game.prefs().GetInt("RemindCounts"), 3);
}

TEST_F(UpdatePrompt, AForcedOneStaysUnlessThereIsNoStoreToGoTo) {
  Serve(kNotice, Notice(Entry(100)));
  for (const bool hasStore : {true, false}) {
    Play game = Online(Play::AtHome()).WithSettings(hasStore ? "{}" : R"({"store_url": ""})");
    WatchBrowser(game);
    game.Tap("OnClickUpdate");
    game.Wait(1);
    EXPECT_EQ(game.Popup(), kPrompt);
    EXPECT_FALSE(game.Shows("Later"));
    game.Back();
    game.Wait(1);
    EXPECT_EQ(game.Popup() == kPrompt, hasStore);
    // Holds in both passes because the list is shared: the first pass adds the one address, and
    // the second must add none.
    EXPECT_EQ(opened.size(), 1u);
  }
}

TEST_F(UpdatePrompt, KeepsTheRulesOfTheLook) {
  // One reminder gives the optional prompt and 100 the forced one, which has no "Later" button, so
  // both layouts are measured.
  for (const auto& [times, theme] : {std::pair{1, 0}, {100, 1}}) {
    Serve(kNotice, Notice(Entry(times)));
    Play game = Online(Play::AtHome()).WithTheme(theme);
    game.Wait(0.5);
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  }
}

}  // namespace
}  // namespace vx
