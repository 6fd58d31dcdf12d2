/*
 * Checks the state kept between runs: install records, defaults, progress, country, counters and
 * dates. A fixture test writes preferences, runs `GameData` or `GameCommon`, and reads the
 * preferences back, so the key names and stored values are part of what is tested. `Start` plays a
 * launch: it restarts, records the signals raised in `calls`, and spawns `GameData`. The two
 * `Dates` tests work on pure functions and need no fixture.
 */
#include <limits>

#include "core/CoreTest.h"
#include "core/state/DateCheck.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/JavaBridge.h"

namespace vx {
namespace {

using testing::ElementsAre;

class GameDataTest : public CoreTest {
 protected:
  /// Starts a new run, and notes what the game data asks of the rest of the game.
  void Start(const std::string& systemLanguage = "English", const std::string& version = "5.1") {
    // The restart comes before the new handlers are connected. The first test expects "plans" once
    // after its second `Start`, which holds only if the handlers of the earlier run are gone by
    // then.
    Restart();
    calls.clear();
    platform->device.systemLanguage = systemLanguage;
    platform->device.appVersion = version;
    GameData::setFirstTheme.Connect([this](int id) { calls.push_back(fmt::format("theme {}", id)); });
    GameData::fixCountryPlans.Connect([this] { calls.push_back("plans"); });
    GameData::drawExperimentGroups.Connect([this] { calls.push_back("draw"); });
    GameData::checkNetwork.Connect([this] { calls.push_back("network"); });
    GameData::focusLost.Connect([this] { calls.push_back("focus lost"); });
    Spawn<GameData>();
  }

  // Checks the listed keys and ignores others in the store. A listed key that is missing fails as
  // well.
  void ExpectStored(const PreferenceStore::Values& expected) {
    for (const auto& [key, value] : expected) EXPECT_EQ(prefs().Find(key), value) << key;
  }

  // Builds the chain that a country lookup walks: the activity's `getSystemService("phone")` gives
  // the telephony object, whose `getNetworkCountryIso` gives `country`. Another service name gets
  // an empty object. A later call replaces the activity, and with it the country.
  void RoamTo(const std::string& country) {
    const JavaObject telephony("Telephony", {{"getNetworkCountryIso", [country] { return country; }}});
    const auto service = [telephony](std::string name) { return name == "phone" ? telephony : JavaObject(); };
    platform->java().Define("android.content.Context", {}, {{"TELEPHONY_SERVICE", "phone"}});
    platform->java().SetCurrentActivity(JavaObject("Activity", {{"getSystemService", service}}));
  }

  std::vector<std::string> calls;
};

TEST_F(GameDataTest, AFirstRunRecordsTheInstallAndALaterStartOnlyRepairsDefaults) {
  const PreferenceStore::Values install{{"Language", "German"},
                                        {"InstallLanguage", "German"},
                                        {"StartVersion", "5.1"},
                                        {"StartAppBundleVersion", 51},
                                        {"InstallTime", "2027/03/05 10:00:00"},
                                        {"Total Coin", 0},
                                        {"Bonus Count", 0},
                                        {"Sound", 1},
                                        {"Music", 1},
                                        {"Tutorial Step", 1},
                                        {"EnglishLevel", 1},
                                        {"ArabicLevel", 1}};
  Start("German");
  Spawn<GameData>();  // a second copy must change nothing
  ExpectStored(install);
  EXPECT_THAT(calls, ElementsAre("theme 1", "plans"));
  // "draw" and "network" are absent before this wait and present after it, so they must not be
  // raised while `GameData` is being spawned.
  Wait(2);
  EXPECT_THAT(calls, ElementsAre("theme 1", "plans", "draw", "network"));
  EXPECT_TRUE(GameData::isNewPlayer());

  // The system language is French on the next start, but the stored German stays in force, so
  // `level()` must read this key.
  prefs().Set("GermanLevel", 12);
  // A missing default is put back as 1 by the next start, while install values such as
  // "StartVersion" stay at 5.1 although the app is then 5.2.
  prefs().Delete("Music");
  // Ten seconds short of three days after the install at 10:00:00. Even with the two seconds
  // waited below, the whole days passed are 2.
  options.simulatedDate = DateTime(2027, 3, 8, 9, 59, 50);
  Start("French", "5.2");
  Wait(2);
  stage->SetFocused(false);
  stage->SetFocused(true);
  ExpectStored(install);
  // A later start raises neither "theme" nor "draw". Losing the focus is reported once, and
  // regaining it adds nothing.
  EXPECT_THAT(calls, ElementsAre("plans", "network", "focus lost"));
  EXPECT_EQ(GameData::level(), 12);
  EXPECT_EQ(GameData::InstallDays(), 2);
  EXPECT_FALSE(GameData::isNewPlayer());
}

TEST_F(GameDataTest, AnUnsupportedSystemLanguageGivesEnglish) {
  Speak("Dutch");
  Start("ChineseSimplified");
  ExpectStored({{"Language", "English"}, {"InstallLanguage", "English"}});
}

TEST_F(GameDataTest, VersionNumbersAreRoundedForTheInstallAndCutForAnUpdate) {
  // The number is ten times the version. "1.25" gives 12.5 and "1.35" gives 13.5: rounding to the
  // even neighbour stores 12 and 14 for the install, while cutting stores 12 and 13 for the
  // update. 4.2 has no exact binary form, yet its cut must give 42 and not 41.
  for (const auto& [version, installed, update] :
       {std::tuple{"4.4", 44, 44}, {"1.25", 12, 12}, {"1.35", 14, 13}, {"4.2", 42, 42}}) {
    // Without "Total Coin" the next start counts as a first run and records the version anew. With
    // it, the value from the previous round would stay.
    prefs().Delete("Total Coin");
    Start("English", version);
    // The first call reports the new version and leaves it in "AppVersion", so the second finds
    // nothing new.
    EXPECT_TRUE(GameData::IsUpdateVersion()) << version;
    EXPECT_FALSE(GameData::IsUpdateVersion()) << version;
    ExpectStored({{"StartAppBundleVersion", installed}, {"AppVersion", update}});
  }
}

TEST_F(GameDataTest, AVeryOldInstallCountsAsVersionZeroAndKeepsItsRatings) {
  // "Total Coin" without a "Language" or install records is the mark of such an old player. The
  // start must then choose English although the system speaks German, and must not reset the
  // coins.
  prefs().Delete("Language");
  // Ratings move from "RatedLevel_n" to "English_RatedLevel_n". Level 2 has no old key, which does
  // not end the move, as level 3 still arrives with its 0. Level 4 already has its new key and
  // ends it, so the old key of level 5 is not taken over.
  for (const auto& [key, value] : {std::pair{"Total Coin", 70},
                                   {"EnglishLevel", 9},
                                   {"RatedLevel_1", 1},
                                   {"RatedLevel_3", 0},
                                   {"English_RatedLevel_4", 1},
                                   {"RatedLevel_5", 1}}) {
    prefs().Set(key, value);
  }
  Start("German");
  Wait(1.1f);
  EXPECT_EQ(GameData::GetStartBundleVersion(), 0);
  EXPECT_EQ(GameData::InstallDays(), -1);
  ExpectStored({{"Language", "English"}, {"Total Coin", 70}, {"English_RatedLevel_1", 1}, {"English_RatedLevel_3", 0}});
  EXPECT_FALSE(prefs().Has("RatedLevel_1"));
  EXPECT_FALSE(GameData::HasRated(2));
  EXPECT_FALSE(GameData::HasRated(5)) << "the move stops at the first level that has its new key";
}

TEST_F(GameDataTest, ProgressBelongsToTheLanguage) {
  Start();
  GameData::SetLevel(8);
  GameData::SetPlayingLevel(3);
  GameData::SetDailyIndex(4);
  GameData::SetPictureLevel(5);
  GameData::SetPhraseLevel(6);
  GameData::SetEmojilevel(7);
  // The two level keys join the language directly, while the others put an underscore after it. A
  // changed spelling would lose the progress of existing players.
  ExpectStored({{"EnglishLevel", 8},
                {"EnglishPlayingLevel", 3},
                {"English_DailyIndex", 4},
                {"English_PicLevel", 5},
                {"English_PhraseLevel", 6},
                {"English_EmojiLevel", 7}});

  Speak("Thai");
  GameData::SetLevel(4);
  // Thai has no playing level yet, so reading it gives the level, 4, and stores it. Reading the
  // emoji level likewise stores its default of 1.
  EXPECT_EQ(GameData::playingLevel(), 4);
  EXPECT_EQ(GameData::emojilevel(), 1);
  ExpectStored({{"ThaiPlayingLevel", 4}, {"Thai_EmojiLevel", 1}});
  // A level is the next one to play, so English at 8 has passed 7 and Thai at 4 has passed 3.
  EXPECT_EQ(GameData::allLanguage_Level(), 7 + 3);
}

TEST_F(GameDataTest, TheNetworkCountryIsAskedEveryTimeAndComparedWithoutCase) {
  RoamTo("");
  EXPECT_EQ(GameData::GetISOCountryCode(), "unknown");
  RoamTo("de");
  EXPECT_TRUE(GameData::isTestArea("DE"));
  EXPECT_TRUE(GameData::isTestArea(std::vector<std::string>{"US", "DE"}));
  // The country changes within one run, so an answer kept from the "de" before would fail here.
  RoamTo("io");
  EXPECT_FALSE(GameData::isTestArea("DE"));
  GameData::TestMode = true;
  // `TestMode` opens the check for a single country but leaves the one for a list as it is.
  EXPECT_TRUE(GameData::isTestArea("DE"));
  EXPECT_FALSE(GameData::isTestArea(std::vector<std::string>{"US", "DE"}));
}

TEST_F(GameDataTest, OnlyAStoredOneIsTrue) {
  prefs().Set("Flag", 2);
  EXPECT_FALSE(MPlayerPrefs::GetBool("Flag"));
  MPlayerPrefs::SetBool("Flag", true);
  ExpectStored({{"Flag", 1}});
}

TEST_F(GameDataTest, EachCalendarDayCountsAsOneLoginEvenAYearLater) {
  // The date is compared and not the hours passed: one second to midnight is still the same day,
  // and midnight itself is a new one. The last date has the same day and month two years on, so
  // the year must count too, and the long gap adds one login and no more.
  for (const auto& [now, logins] : {std::pair{DateTime(2027, 3, 5, 0, 0, 1), 1},
                                    {DateTime(2027, 3, 5, 23, 59, 59), 1},
                                    {DateTime(2027, 3, 6), 2},
                                    {DateTime(2029, 3, 6), 3}}) {
    platform->time.SetDate(now);
    GameCommon::UpdateLoginDays();
    EXPECT_EQ(GameCommon::loginDay_Count(), logins) << GameCommon::DateText(now);
  }
}

TEST_F(GameDataTest, DamagedCountersStopAtTheEndsOfTheRangeInsteadOfWrappingRound) {
  using Limits = std::numeric_limits<int>;
  // An earlier day, so that `UpdateLoginDays` has a login to count. On the same day it would leave
  // the counter alone, and the last case would pass without testing the limit.
  prefs().Set("LoginDay", "2027/03/04 10:00:00");
  const struct {
    const char* key;
    int stored;
    void (*countOn)();
  } cases[]{{"Total Coin", Limits::max(), [] { GameCommon::AddCoin(15); }},
            {"Total_LevelPass", Limits::max(), [] { GameCommon::AddTotalLevelPass(1); }},
            {"Total_RiddlesPass", Limits::min(), [] { GameCommon::AddTotalRiddlesPass(-1); }},
            {"LoginDay_Count", Limits::max(), GameCommon::UpdateLoginDays}};
  for (const auto& [key, stored, countOn] : cases) {
    prefs().Set(key, stored);
    countOn();
    EXPECT_EQ(prefs().Find(key), PreferenceStore::Value(stored)) << key;
  }
}

TEST(Dates, StoredDatesAreReadInEveryOrder) {
  // With slashes the month comes first, unless the number is too large for one, as 13 is. With
  // dashes the day comes first, and a leading year is followed by the month. An impossible day or
  // an empty text gives the default `DateTime`.
  for (const auto& [text, date] : {std::pair{"01/02/2024 10:20:30", DateTime(2024, 1, 2, 10, 20, 30)},
                                   {"13/02/2024 10:20:30", DateTime(2024, 2, 13, 10, 20, 30)},
                                   {"2024.01.02 10:20:30", DateTime(2024, 1, 2, 10, 20, 30)},
                                   {"01-02-2024", DateTime(2024, 2, 1)},
                                   {"2024/01/02", DateTime(2024, 1, 2)},
                                   {"2024/02/30", DateTime()},
                                   {"", DateTime()}}) {
    EXPECT_EQ(GameCommon::ConvertToDateTime(text), date) << text;
  }
}

TEST(Dates, DeadlinesFallOnMidnight) {
  // A Saturday. The week turns on Monday the 8th, but from Sunday the 7th the result is the 15th,
  // eight days on, because Sunday already counts to the new week.
  const DateTime saturday(2027, 3, 6, 18);
  EXPECT_EQ(DateCheck::ConvertDayOfNextWeek(saturday), DateTime(2027, 3, 8));
  EXPECT_EQ(DateCheck::ConvertDayOfNextWeek(saturday.AddDays(1)), DateTime(2027, 3, 15));
  EXPECT_EQ(DateCheck::ConvertDayOfNextMonth(DateTime(2027, 12, 15, 8)), DateTime(2028, 1, 1));
  // The 31st has no counterpart in February, so the result must not come from adding a month to
  // the date as it stands.
  EXPECT_EQ(DateCheck::ConvertDayOfNextMonth(DateTime(2028, 1, 31, 8)), DateTime(2028, 2, 1));
}

}  // namespace
}  // namespace vx
