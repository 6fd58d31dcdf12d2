/*
 * Checks how a player's stored group numbers steer the experiments. A test stores a number under a
 * switch's key, calls the switch or one of the shared hooks, and compares the text of the events
 * that come out. Sent() hands over just the events since its last call, so each check also clears
 * the way for the next one, and a call left out would push its events into a later comparison.
 * Stored numbers stay in place within a test, which is why the order of many tables matters.
 */
#include <set>

#include "analytics/AnalyticsTest.h"
#include "analytics/PolicyManager.h"
#include "analytics/experiments/DormantExperiments.h"
#include "analytics/experiments/ExperimentHooks.h"
#include "analytics/experiments/Experiments.h"
#include "analytics/experiments/PlaybtnTest.h"
#include "analytics/experiments/TestOption.h"
#include "analytics/experiments/activitybtntest.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"

namespace vx {
namespace {

using Experiments = AnalyticsTest;

// The hooks run with no group stored for most switches, so a switch that reports without checking
// for its group shows up as an unexpected event.
TEST_F(Experiments, APlayerWithoutAGroupOrOnlyInRetiredOnesIsNeverReported) {
  for (const char* key : {"ADEffectTest", "DailyRewardCoinTest", "TestFullAdsTimePlayer"}) prefs().Set(key, 1);
  ExperimentHooks::OnVideoAds();
  ExperimentHooks::OnFullAds();
  ExperimentHooks::OnRiddlePass(1);
  ExperimentHooks::OnNewLoginDay();
  UnlockRemindTest.Report_FirstEnter("Emoji");
  SpanishDailyTest.Report_Wrong(1);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_FALSE(ADEffectTest.Is(ADEffectTest.E));
  // An unsent report must leave no mark behind, or a player who gets a group later would lose the
  // first event.
  EXPECT_FALSE(prefs().Has("RemindFirst_Emoji"));
}

// The lists are compared whole, so the order in which a hook runs its switches is part of what is
// checked.
TEST_F(Experiments, EachHookPointRunsItsSwitchesInOrder) {
  for (const char* key : {"CostTestID", "SpanishDailyTestID", "PortugueseDailyTestID", "TestNewModeOrderChange",
                          "TestTriviaMode", "TestLevelPassedEncourage", "TestSentence", "TestFrenchLevel5.1",
                          "TestGermenLevel5.1", "TestEnglishLevel5.1", "TestRank", "DailyQuizTest"}) {
    prefs().Set(key, 1);
  }
  prefs().Set("LoginDay_Count", 2);
  // This listener sends an event of its own, which makes the signal's place visible: "Daily pass"
  // has to come after the CostTest event and before the other switches.
  ExperimentHooks::dailyChallengePass.Connect([](int level) { FlurryMsg::Report("Daily", "pass", level); });

  // CostTest stands apart from the patterns because it has its own parameter names: coinVideo
  // where the others say VideoAds, and fullVideo where they say FullAds.
  const auto advertEvents = [](const std::string& costParameter, const std::string& parameter) {
    Texts texts{"CostTest " + costParameter + "=1"};
    for (const char* pattern :
         {"Spanish_DailyChallenge {}=1", "Portuguese_DailyChallenge {}=1", "TestNewModeOrderChange {}=Emoji15Pic30",
          "TestTriviaMode {}=TriviaMode", "TestLevelPassedEncourage {}=Encourage", "TestSentence {}=Sentence",
          "TestFrenchLevel5.1 {}=likeEnglish", "TestGermenLevel5.1 {}=likeEnglish",
          "TestEnglishLevel5.1 {}=ChangeLevel1", "TestRank {}=Rank"}) {
      // The pattern is a variable, which fmt takes as a format string only through fmt::runtime.
      texts.push_back(fmt::format(fmt::runtime(pattern), parameter));
    }
    return texts;
  };
  ExperimentHooks::OnVideoAds();
  EXPECT_EQ(Sent(), advertEvents("coinVideo", "VideoAds"));
  ExperimentHooks::OnFullAds();
  EXPECT_EQ(Sent(), advertEvents("fullVideo", "FullAds"));

  Texts pass{"CostTestLevel 1_group_0=30", "Daily pass=30", "TestNewModeOrderChange LevelCount=Emoji15Pic30",
             "TestLevelPassedEncourage LevelCount=Encourage", "TestTriviaMode LevelCount=TriviaMode"};
  ExperimentHooks::OnMultipleChoicePass(30);
  EXPECT_EQ(Sent(), pass);
  // Level 31 brings five events, as many as the multiple-choice hook sent. Level 30 below brings
  // ten, so the five LevelPassed events depend on the level.
  ExperimentHooks::OnRiddlePass(31);
  EXPECT_EQ(Sent().size(), pass.size());
  // The riddle hook is expected to send the multiple-choice events first, and then these.
  pass.insert(pass.end(), {"TestSentence LevelPassed_Sentence=30", "TestFrenchLevel5.1 LevelPassed_likeEnglish=30",
                           "TestGermenLevel5.1 LevelPassed_likeEnglish=30",
                           "TestEnglishLevel5.1 LevelPassed_ChangeLevel1=30", "TestRank LevelPassed_Rank=30"});
  ExperimentHooks::OnRiddlePass(30);
  EXPECT_EQ(Sent(), pass);

  // The two numbers have different sources. The first two switches show the login count of 2
  // stored above. TestRank goes by the clock, as the next test shows, and so its 3 is not that
  // count raised by one.
  ExperimentHooks::OnNewLoginDay();
  EXPECT_THAT(Sent(),
              ElementsAre("TestLevelPassedEncourage Retention_Encourage=2", "TestTriviaMode Retention_TriviaMode=2",
                          "TestSentence Retention_Sentence=3", "TestFrenchLevel5.1 Retention_likeEnglish=3",
                          "TestGermenLevel5.1 Retention_likeEnglish=3", "TestEnglishLevel5.1 Retention_ChangeLevel1=3",
                          "TestRank Retention_Rank=3"));
}

// The two day counts differ in each row to show which one a switch uses. TestRank with 7 and 9
// gives 7, so it follows the clock; EncourageTest with 40 and 30 gives 30, so it follows the
// logins. One day past the limit the number stays and gains a plus: 8 reads as "7+", 31 as "30+".
TEST_F(Experiments, RetentionStopsCountingAtEachSwitchsLimit) {
  const struct {
    const Experiment& experiment;
    int installDays, loginDays;
    const char* value;
  } cases[] = {{TestRank, 7, 9, "=7"},         {TestRank, 8, 1, "=7+"},     {EncourageTest, 40, 30, "=30"},
               {EncourageTest, 0, 31, "=30+"}, {DailyQuizTest, 9, 7, "=7"}, {DailyQuizTest, 0, 8, "=7+"}};
  for (const auto& [experiment, installDays, loginDays, value] : cases) {
    // Group 0 is a real group: the event is expected although the stored number is zero.
    prefs().Set(experiment.key, 0);
    prefs().Set("LoginDay_Count", loginDays);
    // Noon is three hours later in the day than the fixture's InstallTime, so adding 7 days gives
    // a full seven days and not slightly less.
    platform->time.SetDate(DateTime(2027, 3, 2, 12).AddDays(installDays));
    experiment.Report_Retention();
    EXPECT_THAT(Sent(), ElementsAre(testing::EndsWith(value))) << experiment.key;
  }
}

// Switches differ in how they read a number without a name. DailyQuizTest turns 3 into "Default",
// DailyRewardTest turns 4 into an empty text, and CostTest gives 9 back as "9". One fallback for
// all of them would change these results.
TEST_F(Experiments, AStoredNumberReadsAsItsVariantOrTheSwitchsFallback) {
  const struct {
    const Experiment& experiment;
    int stored;
    const char* variant;
  } cases[] = {{DailyQuizTest, 2, "Off"},
               {DailyQuizTest, 3, "Default"},
               {UnlockLevelTest, -1, "Default"},
               {TestSurpriseChest, 1, "Surprise"},
               {ChallengeBtnTest, 3, "unlock10"},
               {ChallengeBtnTest, 4, "compare"},
               {NewModeTest, 5, "E"},
               {DailyRewardTest, 4, ""},
               {ActivityAdTest, 2, "OFF"},
               {TestDailyCard, 0, "DailyCard"},
               {TestQuickStart, 1, "Default"},
               {CostTest, 9, "9"}};
  for (const auto& [experiment, stored, variant] : cases) {
    prefs().Set(experiment.key, stored);
    EXPECT_EQ(experiment.GetType(), variant) << experiment.key;
  }
}

// The rows sit on both sides of each border. For English, 19 is the last roll for TestSentence, 20
// to 39 go to TestRank and 40 to 55 to TestEnglishLevel, while 56 draws nothing. French and German
// each have one switch, which ends at 14. A null result means that the roll picks no experiment.
TEST_F(Experiments, TheRollSharesOutTheNewPlayersOfThreeLanguages) {
  const struct {
    const char* language;
    int roll;
    const Experiment* drawn;
  } cases[] = {{"English", 19, &TestSentence},
               {"English", 20, &TestRank},
               {"English", 39, &TestRank},
               {"English", 40, &TestEnglishLevel},
               {"English", 55, &TestEnglishLevel},
               {"English", 56, nullptr},
               {"French", 14, &TestFrenchLevel},
               {"French", 15, nullptr},
               {"German", 14, &TestGermenLevel},
               {"German", 15, nullptr},
               {"Spanish", 0, nullptr}};
  for (const auto& [language, roll, drawn] : cases) {
    EXPECT_EQ(ExperimentHooks::DrawnBy(language, roll), drawn) << language << roll;
  }
}

TEST_F(Experiments, OnlyAnEligiblePlayerWithoutAGroupIsDrawn) {
  // The set drops repeats and sorts, so the final check does not depend on the order of the draws.
  // If the three groups are equally likely, 60 draws miss one of them less than once in a billion
  // runs.
  std::set<std::string> outcomes;
  for (int i = 0; i < 60; ++i) {
    prefs().Delete(TestEnglishLevel.key);
    TestEnglishLevel.InitTest();
    // The second call has to find the group from the first and do nothing; a second draw would add
    // another Group event.
    TestEnglishLevel.InitTest();
    EXPECT_THAT(Sent(), ElementsAre("TestEnglishLevel5.1 Group=" + TestEnglishLevel.GetType()));
    outcomes.insert(std::to_string(TestEnglishLevel.id()));
  }
  EXPECT_THAT(outcomes, ElementsAre("0", "1", "2"));

  EXPECT_FALSE(SpanishDailyTest.enableTestObj());
  // Test mode opens SpanishDailyTest to this English player, but not TestFrenchLevel or
  // InterAdTest.
  GameData::TestMode = true;
  EXPECT_TRUE(SpanishDailyTest.enableTestObj());
  EXPECT_FALSE(TestFrenchLevel.enableTestObj());
  EXPECT_FALSE(InterAdTest.enableTestObj());

  // This switch gives a group without sending an event, which the empty list at the end confirms.
  TestQuickStart.InitTest();
  EXPECT_TRUE(TestQuickStart.HasTest());
  // The fixture stores the device's own version here. With 4.4 in its place TestRank gives no
  // group, even though test mode is still on.
  prefs().Set("StartVersion", "4.4");
  TestRank.InitTest();
  EXPECT_FALSE(TestRank.HasTest());
  EXPECT_THAT(Sent(), IsEmpty());
}

// Groups pile up from step to step, so the rows cannot be reordered freely. In the third,
// TestEnglishLevel5.1 still holds 2 from the second, and English_St shows that TestSentence wins
// over it. The last row keeps the German group and asks for Thai, which must not be affected.
TEST_F(Experiments, TheGroupChoosesTheLevelFile) {
  const struct {
    const char* key;
    int group;
    const char* language;
    const char* file;
  } steps[] = {{"TestSentence", 0, "English", "English"},     {"TestEnglishLevel5.1", 2, "English", "English_Selected"},
               {"TestSentence", 1, "English", "English_St"},  {"TestFrenchLevel5.1", 1, "French", "French_LikeEnglish"},
               {"TestFrenchLevel5.1", 3, "French", "French"}, {"TestGermenLevel5.1", 2, "German", "German_HowAmI"},
               {"TestGermenLevel5.1", 2, "Thai", "Thai"}};
  for (const auto& [key, group, language, file] : steps) {
    prefs().Set(key, group);
    EXPECT_EQ(ExperimentHooks::LevelFileName(language), file);
  }
}

TEST_F(Experiments, TheModesUnlockByGroupAndLanguage) {
  const auto levels = [] { return std::pair(UnlockLevelTest.GetEmojimodeLevel(), UnlockLevelTest.GetPicmodeLevel()); };
  EXPECT_EQ(levels(), std::pair(30, 15));
  for (const auto& [group, emoji, picture] : {std::tuple{1, 15, 30}, {2, 15, 30}, {7, 30, 15}, {3, 10, 20}}) {
    prefs().Set(UnlockLevelTest.key, group);
    EXPECT_EQ(levels(), std::pair(emoji, picture)) << group;
  }
  // Group 3 is still stored and gave 10 and 20 just before, so the language takes precedence over
  // the group here.
  prefs().Set("Language", "Spanish");
  EXPECT_EQ(levels(), std::pair(15, 20));
}

// Groups are stored for the Portuguese switches too, but the language is Spanish and their calls
// add nothing to the list. Of the two levels given to ActivityTest, 50 is reported and 51 is not.
TEST_F(Experiments, SwitchesWithEventsOfTheirOwnSendThem) {
  for (const char* key : {"TestUnlockRemind", "TestNewModeOrderChange", "SpanishDailyTestID", "PortugueseDailyTestID",
                          "SpanishTextTestID", "PortugueseTextTestID", "ChallengeBtnTestID", "ActiveTest"}) {
    prefs().Set(key, 1);
  }
  prefs().Set("Language", "Spanish");
  // The first entry is remembered for each mode separately: the second "Emoji" is silent, while
  // "Daily" still gets its event.
  for (const char* mode : {"Emoji", "Emoji", "Daily"}) UnlockRemindTest.Report_FirstEnter(mode);
  UnlockLevelTest.Report_FullAds("Normal");
  SpanishDailyTest.Report_Timeup(50);
  PortugueseDailyTest.Report_Timeup(50);
  SpanishLevelTest.Report_LevelPass(50);
  PortugueseLevelTest.Report_LevelPass(50);
  ChallengeBtnTest.Report_OnLevelPass(50);
  ActivityTest.Report_LevelPass(50);
  ActivityTest.Report_LevelPass(51);
  EXPECT_THAT(Sent(), ElementsAre("TestUnlockRemind UnlockRemind3=Emoji", "TestUnlockRemind UnlockRemind3=Daily",
                                  "TestNewModeOrderChange Emoji15Pic30=Normal",
                                  "Spanish_DailyChallenge_Timeup Group1=50", "SpanishTextTestLevel 1_group_0=50",
                                  "DailyChallenge_Level unlock10_group_1=50", "ActiveTest LevelPassed_CoinReduce=50"));
}

TEST_F(Experiments, TheSampledSwitchesTakeEveryEnglishInstallInChina) {
  RestartWith(R"({"country": "cn"})");
  // Without a group the id is -1, so the id in the event below must come from InitID.
  EXPECT_EQ(SpecialLevelTest.id(), -1);
  SpecialLevelTest.InitID();
  UITest.InitUITest();
  EnglishKeyTest.InitTypeID();
  EXPECT_TRUE(UITest.isUITest());
  // The groups are not known beforehand, so the expected texts are built from what was drawn.
  // UITest takes the player in as well, but sends no event.
  EXPECT_THAT(Sent(), ElementsAre(fmt::format("SpecialLevelTest ID={}", SpecialLevelTest.id()),
                                  fmt::format("Key_Test ID={}", EnglishKeyTest.typeID())));

  prefs().Set("InstallLanguage", "German");
  SpecialLevelTest.InitID();
  EnglishKeyTest.InitTypeID();
  EXPECT_THAT(Sent(), IsEmpty());
}

// The plans and the chest follow different rules: "gb" turns on the Act plan, yet has the same 15
// coins every 10 levels as an empty country. "PH" has 8 coins every 5 levels.
TEST_F(Experiments, TheCountryChoosesThePlansAndTheChest) {
  const struct {
    const char* country;
    const char* plans;
    int coins, everyLevels;
  } cases[] = {{"PH", "Act: 1, box: 1, price: 0", 8, 5},
               {"gb", "Act: 1, box: 0, price: 0", 15, 10},
               {"", "Act: 0, box: 0, price: 0", 15, 10}};
  for (const auto& [country, plans, coins, everyLevels] : cases) {
    // The doubled braces come out as single ones, as in {"country": "PH"}. The restart has to come
    // before InitPolicy, since it brings in the settings with the new country.
    RestartWith(fmt::format(R"({{"country": "{}"}})", country));
    PolicyManager::InitPolicy();
    EXPECT_EQ(log.Count(plans), 1);
    EXPECT_EQ(CostTest.GetBoxRewardCount(), coins);
    EXPECT_EQ(CostTest.GetBoxRewardPer(), everyLevels);
  }
}

TEST_F(Experiments, EachRowOfTheTestPanelForcesItsOwnSwitch) {
  auto& panel = Spawn<TestOption>();
  for (const TestOption::Row& row : TestOption::Rows()) {
    // This also fails if an earlier row's operation has given a group to the wrong switch.
    EXPECT_FALSE(row.experiment.HasTest()) << row.name;
    // With group 0 already stored, the operation has to replace a group and not just fill an empty
    // place.
    prefs().Set(row.experiment.key, 0);
    (panel.*row.operation)(1);
    EXPECT_EQ(row.experiment.id(), 1) << row.name;
    EXPECT_THAT(Sent(), ElementsAre(fmt::format("{} Group={}", row.experiment.event, row.experiment.variants[1])));
  }
}

TEST_F(Experiments, TheLeftOverComponentsSetUpTheirButtons) {
  Object* published = nullptr;
  // The listener must be connected before the spawn, because the button is published by the time
  // Spawn returns.
  activitybtntest::publishButton.Connect([&](Object& button) { published = &button; });
  // The builder fills in the buttons and the label itself, since the components act on them before
  // Spawn hands back the object.
  Object& home = stage->root().Spawn([](Object& parent) -> Object& {
    Object& built = parent.AddChild("Home");
    auto& choice = built.Add<activitybtntest>();
    choice.btn1 = built.AddChild("First");
    choice.btn2 = built.AddChild("Second");
    built.Add<PlaybtnTest>().playbtnText = built.Add<Label>();
    return built;
  });
  EXPECT_EQ(published, home.Find("Second"));
  EXPECT_FALSE(home.Find("First")->IsActive());

  // The text is copied because SetPlayBtn changes the label below. Capitals are ignored in both
  // comparisons.
  const std::string play = home.Get<Label>()->text;
  EXPECT_THAT(play, testing::StrCaseEq("Play"));
  prefs().Set("PlayBtnType", 1);
  home.Get<PlaybtnTest>()->SetPlayBtn();
  EXPECT_THAT(home.Get<Label>()->text, testing::StrCaseEq("Level 1"));
}

}  // namespace
}  // namespace vx
