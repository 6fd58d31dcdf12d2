// The switches that the game draws, reads or reports for, as in `TestRank.HasTest()`. One that does more than the
// rest has a thin type of its own.
#pragma once

#include <string>

#include "analytics/experiments/Experiment.h"

namespace vx {

// ---- Drawn for new players; see ExperimentHooks::InitTest.

inline constexpr Experiment::Retention kFirstWeek{Experiment::Retention::InstallDays, 7};

// The key is the name under which the group is stored on the device. Changing it would leave
// players who have a group without one. The event is named after the key too, as none is given.
inline constexpr Experiment TestSentence{
    .key = "TestSentence", .variants = {"Default", "Sentence"}, .language = "English", .retention = kFirstWeek};

// Shares its language with TestSentence and TestEnglishLevel, so the order and size of their
// shares in ExperimentHooks decide which of them a roll reaches.
inline constexpr Experiment TestRank{
    .key = "TestRank", .variants = {"Default", "Rank"}, .language = "English", .retention = kFirstWeek};

// `files` needs an entry for each variant, in the same order: GetPath checks the group against the
// number of variants and not against the files.
struct LevelFileSwitch : Experiment {
  Names files;  ///< by group

  /// The name of the level file of the switch's language.
  std::string GetPath() const;
};

// Group 1 reports as "ChangeLevel1" and plays "English_ChangeLevel1". The first file bears the
// plain language name, which is also what a player without a group gets.
inline constexpr LevelFileSwitch TestEnglishLevel{{.key = "TestEnglishLevel5.1",
                                                   .variants = {"Default", "ChangeLevel1", "Select"},
                                                   .language = "English",
                                                   .retention = kFirstWeek},
                                                  {"English", "English_ChangeLevel1", "English_Selected"}};

// A French player whose roll falls outside this switch's share still gets the file name from here,
// by way of group 0.
inline constexpr LevelFileSwitch TestFrenchLevel{{.key = "TestFrenchLevel5.1",
                                                  .variants = {"Default", "likeEnglish", "Modified"},
                                                  .language = "French",
                                                  .retention = kFirstWeek},
                                                 {"French", "French_LikeEnglish", "French_Modified"}};

// The language must match the text of GameData::lang() exactly, since both the draw and the choice
// of file compare against it.
inline constexpr LevelFileSwitch TestGermenLevel{{.key = "TestGermenLevel5.1",
                                                  .variants = {"Default", "likeEnglish", "Easy"},
                                                  .language = "German",
                                                  .retention = kFirstWeek},
                                                 {"German", "German_LikeEnglish", "German_HowAmI"}};

// ---- No longer drawn: a group comes from an older version of the app or from the test panel.

struct TriviaModeSwitch : Experiment {
  // The Experiment base is initialized before this member, so `variants` already holds its names
  // here. The constant spares callers from spelling the variant in a call to Is.
  const char* TriviaMode = variants[1];
};
// The inner braces fill the Experiment base. TriviaMode is left out and takes its default from the
// second name.
inline constexpr TriviaModeSwitch TriviaModeTest{{.key = "TestTriviaMode", .variants = {"Default", "TriviaMode"}}};

struct DailyQuizSwitch : Experiment {
  // Tied to a position and not to a text: reordering the variants would change what this constant
  // and the next one mean.
  const char* DailyQuiz = variants[1];
  const char* Off = variants[2];
};
// Stored under "DailyQuizTest" but reported as "TestDailyQuiz". Retention counts login days, and
// from day 8 the value is "7+".
inline constexpr DailyQuizSwitch DailyQuizTest{{.key = "DailyQuizTest",
                                                .event = "TestDailyQuiz",
                                                .variants = {"Default", "DailyQuiz", "Off"},
                                                .retention = {Experiment::Retention::LoginDays, 7}}};

struct EncourageSwitch : Experiment {
  const char* Encourage = variants[1];
};
// Keeps the default retention, login days up to 30, so day 31 is sent as "30+".
inline constexpr EncourageSwitch EncourageTest{
    {.key = "TestLevelPassedEncourage", .variants = {"Default", "Encourage"}}};

// The explicit 0 overrides the count of two names, so enableTestObj is false and InitTest never
// draws. Join can still store a group, and the names then read as usual.
inline constexpr Experiment TestSurpriseChest{
    .key = "TestSurpriseChest", .variants = {"Default", "Surprise"}, .groups = 0};

struct UnlockLevelSwitch : Experiment {
  /// The main level after which the mode opens.
  int GetEmojimodeLevel() const;
  // Depends on the group alone, unlike the emoji level, which the language can override.
  int GetPicmodeLevel() const;

  using Experiment::Report_FullAds;
  // Declaring this overload would hide the inherited one without arguments, which the
  // using-declaration keeps callable. The two differ in form: here the variant is the parameter
  // and the mode the value, while the other sends the variant as the value of "FullAds".
  void Report_FullAds(const std::string& mode) const { Send(GetType(), mode); }
};
// The names serve for reports; the levels come from a table in the source file that is read by the
// same group number, so the two must keep the same order and length.
inline constexpr UnlockLevelSwitch UnlockLevelTest{
    {.key = "TestNewModeOrderChange", .variants = {"Default", "Emoji15Pic30", "Emoji25Pic50", "Emoji10Pic20"}}};

// The mark that makes a report unique is stored per mode, so it outlasts a restart and a player
// can cause one report for each mode.
struct UnlockRemindSwitch : Experiment {
  /// Once per mode: "Emoji", "Picture" or "Daily".
  void Report_FirstEnter(const std::string& mode) const;
};
inline constexpr UnlockRemindSwitch UnlockRemindTest{
    {.key = "TestUnlockRemind", .variants = {"Default", "UnlockRemind3", "UnlockRemind2"}}};

struct ChallengeBtnSwitch : Experiment {
  // Stores a group only if there is none yet, so repeated calls keep the first one.
  void InitTestID() const { InitTest(); }
  void Report_OnInit() const { Report_TestID(); }
  void Report_OnLevelPass(int level) const;
};
// The event differs from the key, and level passes go out under a third name,
// "DailyChallenge_Level", set in Report_OnLevelPass.
inline constexpr ChallengeBtnSwitch ChallengeBtnTest{{.key = "ChallengeBtnTestID",
                                                      .event = "DailyChallenge",
                                                      .variants = {"compare", "unlock10", "unlock15", "unlock10"},
                                                      .parameters = {.group = "Switch3.4"}}};

/// The daily challenge of one language. Its questions are reported only while the game is in that language.
struct DailyLanguageSwitch : Experiment {
  // Having no names, the switch must state its 2 groups, or the count would be 0 and InitTest
  // would draw nobody. Its variants are then reported as "0" and "1".
  constexpr DailyLanguageSwitch(const char* key, const char* event, const char* language)
      : Experiment{.key = key,
                   .event = event,
                   .groups = 2,
                   .language = language,
                   .anyLanguageInTestMode = true,
                   .parameters = {.group = "group"}} {}

  // The index is sent as it is and also sorted into groups of 50, so 49 falls in "Group0" and 50
  // in "Group1".
  void Report_Right(int index) const { SendQuestion("Right", index); }
  void Report_Wrong(int index) const { SendQuestion("Wrong", index); }
  void Report_Timeup(int index) const { SendQuestion("Timeup", index); }

 private:
  void SendQuestion(const char* outcome, int index) const;
};

struct PortugueseDailySwitch : DailyLanguageSwitch {
  void InitPortugueseDailyTest() const { InitTest(); }
};
// Key, event and language, in the constructor's order. The event is also the stem of the question
// events, as in "Portuguese_DailyChallenge_Wrong".
inline constexpr PortugueseDailySwitch PortugueseDailyTest{
    {"PortugueseDailyTestID", "Portuguese_DailyChallenge", "Portuguese"}};

struct SpanishDailySwitch : DailyLanguageSwitch {
  void InitSpanishDailyTest() const { InitTest(); }
};
inline constexpr SpanishDailySwitch SpanishDailyTest{{"SpanishDailyTestID", "Spanish_DailyChallenge", "Spanish"}};

/// The price bucket, which goes before the country's price plan; and the rule of the level-pass chest.
struct CostSwitch : Experiment {
  // Gives 0 both for bucket 0 and for no bucket, so ask HasCostTestID first.
  int CostTestID() const { return id(); }
  bool HasCostTestID() const { return HasTest(); }
  void InitCostTest() const { InitTest(); }
  void Report_CostTestID() const { Report_TestID(); }
  // Stands in for the base version on this type: it has no last level and sends an event of its
  // own, "CostTestLevel".
  void Report_LevelPass(int level) const;

  /// The chest pays this many coins...
  int GetBoxRewardCount() const;
  /// ...every so many new levels.
  int GetBoxRewardPer() const;
};
// With no language set, SpeaksItsLanguage is true for everyone. The four buckets have no names, so
// GetType gives "0" to "3".
inline constexpr CostSwitch CostTest{
    {.key = "CostTestID",
     .event = "CostTest",
     .groups = 4,
     .parameters = {.group = "group", .videoAds = "coinVideo", .fullAds = "fullVideo"}}};

// ---- Retired, but still asked.

struct ADEffectSwitch : Experiment {
  const char* E = variants[1];
};
// The language and the test mode concern the draw alone. Because the switch is retired, HasTest is
// false, so a call to Is fails and the reports from OnFullAds go nowhere.
inline constexpr ADEffectSwitch ADEffectTest{{.key = "ADEffectTest",
                                              .variants = {"Control", "E"},
                                              .otherVariant = "",
                                              .language = "Spanish",
                                              .anyLanguageInTestMode = true,
                                              .retired = true}};

struct InterAdSwitch : Experiment {
  static constexpr int S20 = 20, S30 = 30, S45 = 45, S60 = 60;

  /// The seconds between two interstitials.
  int GetInterAdsDeltime() const;
};
// Has neither names nor groups, so it can't be drawn. GetInterAdsDeltime reads the stored number
// directly, past `retired`, and gives 60 seconds when there is none.
inline constexpr InterAdSwitch InterAdTest{{.key = "TestFullAdsTimePlayer", .retired = true}};

struct DailyRewardSwitch : Experiment {
  const char* Control = variants[0];
  const char* E1 = variants[1];
  const char* E2 = variants[2];
  const char* E3 = variants[3];

  // Does nothing, so callers need no check of their own.
  void Report_DailyAds() const {}
};
// Four names fill the Names array; a fifth variant would need a larger array in Experiment.
inline constexpr DailyRewardSwitch DailyRewardTest{
    {.key = "DailyRewardCoinTest", .variants = {"Control", "E1", "E2", "E3"}, .otherVariant = "", .retired = true}};

}  // namespace vx
