/*
 * Plays the first seconds after a new install and checks what they leave in the preferences, the
 * reported events and the log. Each test sets up its own Play, lets game time pass with Wait and
 * then compares the outcome. Waits are part of the conditions: some checks fall before analytics
 * is ready and others after it.
 */
#include <gmock/gmock.h>

#include <map>

#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "support/Play.h"

namespace vx {
namespace {

using namespace testing;
using Stored = std::map<std::string, PreferenceStore::Value>;

// Only the listed keys are compared, so a further preference in the store does not fail a test.
void ExpectStored(Play& game, const Stored& expected) {
  for (const auto& [key, value] : expected) EXPECT_EQ(game.prefs().Find(key), value) << key;
}

TEST(StartUp, AFirstRunStoresTheDefaultsAndASecondStartOnlyRepairsThem) {
  Stored expected{{"Language", "English"},
                  {"InstallLanguage", "English"},
                  {"InstallTime", "2027/03/05 10:00:00"},
                  {"StartVersion", "5.1"},
                  {"StartAppBundleVersion", 51},
                  {"Total Coin", 0},
                  {"Bonus Count", 0},
                  {"Sound", 1},
                  {"Music", 1},
                  {"Tutorial Step", 1}};
  // Each language keeps its level under its own key, such as GermanLevel, and starts at 1.
  for (const std::string language : GameData::language) expected[language + "Level"] = 1;
  Play game = Play::NewInstall();
  game.Wait(2);
  ExpectStored(game, expected);

  // These values go into the store and into the expectation alike, so a second start that wrote
  // its defaults over them would fail.
  for (const auto& [key, value] :
       Stored{{"Language", "German"}, {"GermanLevel", 7}, {"Total Coin", 35}, {"Sound", 0}}) {
    game.prefs().Set(key, value);
    expected[key] = value;
  }
  // Both deleted keys stay in the expectation with their default of 1, so the restart has to put
  // them back.
  game.prefs().Delete("Music");
  game.prefs().Delete("ThaiLevel");
  game.Restart();
  game.Wait(2);
  ExpectStored(game, expected);
}

TEST(StartUp, EventsThatWaitedForAnalyticsArriveOnceWithTheBareOnesLast) {
  // Probes A to C are reported at 1 second and checked at 1.5, before analytics is ready. Probe D
  // follows at 2.5, when it is.
  Play game = Play::NewInstall().WithSettings(R"({"local": {"analytics": {"ready_after": 2}}})");
  game.Wait(1);
  FlurryMsg::Report("Probe A", "p", "1");
  FlurryMsg::Report("Probe B");
  FlurryMsg::Report("Probe C", "p", "2");
  game.Wait(0.5);
  EXPECT_THAT(game.TakeEvents(), IsEmpty());

  game.Wait(1);
  FlurryMsg::Report("Probe D", "p", "3");
  game.Wait(1);
  std::vector<std::string> events = game.TakeEvents();
  // The start reports other events too, which would upset the exact order compared below.
  std::erase_if(events, [](const std::string& each) { return !each.starts_with("Probe") && !each.starts_with("Net"); });
  // Probe B was reported before Probe C but has no parameter, so it leaves the queue after both
  // that have one.
  EXPECT_THAT(events, ElementsAre("NetworkConnect state=on", "NetworkUseable state=off", "Probe A p=1", "Probe C p=2",
                                  "Probe B", "Probe D p=3"));
}

TEST(StartUp, TheCountryFixesThePlansAndLosingFocusReportsTheCoins) {
  Play game = Play::NewInstall().WithCoins(250).WithSettings(R"({"country": "ph"})");
  game.Wait(1);
  EXPECT_EQ(CostTest.GetBoxRewardPer(), 5);
  // The report belongs to losing the focus. Getting it back must not add a second one.
  game.harness().game.stage.SetFocused(false);
  game.harness().game.stage.SetFocused(true);
  EXPECT_THAT(game.TakeEvents(), Contains("Coins group_2=250").Times(1));
}

TEST(StartUp, ANewPlayerIsDrawnIntoAtMostOneExperimentBeforeTheLevelsAreRead) {
  int playersOfAnotherFile = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Play game = Play::NewInstall().WithSeed(seed);
    game.Wait(0.5);
    // Each HasTest counts as 0 or 1, so the sum is the number of experiments joined, and the group
    // events must match it.
    const int joined = TestSentence.HasTest() + TestRank.HasTest() + TestEnglishLevel.HasTest();
    EXPECT_LE(joined, 1);
    EXPECT_THAT(game.TakeEvents(), Contains(HasSubstr(" Group=")).Times(joined));

    EXPECT_GT(GameData::levelcount(), 0);
    const bool hasAnotherFile = TestSentence.id() > 0 || TestEnglishLevel.id() > 0;
    // Were the levels read before the draw, a player of another file would not show exactly one
    // such line.
    EXPECT_EQ(game.log().Count("Reading the levels of English_"), hasAnotherFile ? 1 : 0) << seed;
    playersOfAnotherFile += hasAnotherFile;
  }
  // Without a seed that draws such a player, the loop above would pass with that case untried.
  EXPECT_GT(playersOfAnotherFile, 0);
}

}  // namespace
}  // namespace vx
