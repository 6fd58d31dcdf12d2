// The switches of finished and unstarted experiments. Nothing reads them, but their keys may lie on old installs, and
// the test panel sets some.
#pragma once

#include <string>

#include "analytics/experiments/Experiment.h"

namespace vx {

// ---- Retired.

inline constexpr Experiment ActivityAdTest{.key = "ActivityAdTest", .variants = {"OFF", "ON"}, .retired = true};
// Being retired makes HasTest false even where the key is stored, so Is fails for each variant and
// Send drops the reports.
inline constexpr Experiment DailyChallengeAdTest{.key = "ChallengeADSTest", .variants = {"OFF", "ON"}, .retired = true};
inline constexpr Experiment EnglishTextTest{.key = "EnglishTextTest2",
                                            .variants = {"Control", "E1", "E2", "E3"},
                                            .otherVariant = "",
                                            .language = "English",
                                            .anyLanguageInTestMode = true,
                                            .retired = true};

// ---- Dormant: they would report, but no hook point calls them.

struct ActivitySwitch : Experiment {
  // With group 3 stored, chest 2 goes out as parameter "ChestOpen_Both" with the value "2".
  void Report_ChestOpen(int which) const { Send("ChestOpen_" + GetType(), std::to_string(which)); }
};
// The event is left out and so takes the key as its name. Level 50 is the last whose pass is sent,
// against 30 by default.
inline constexpr ActivitySwitch ActivityTest{{.key = "ActiveTest",
                                              .variants = {"control", "CoinReduce", "UIChange", "Both"},
                                              .parameters = {.group = "group"},
                                              .lastReportedLevel = 50}};

// A stored number other than 0 or 1 reads as "E" here; by default it would read as the first name,
// "Control".
inline constexpr Experiment NewModeTest{.key = "NewModeID",
                                        .event = "NewModeTest",
                                        .variants = {"Control", "E"},
                                        .otherVariant = "E",
                                        .parameters = {.group = "group"},
                                        .lastReportedLevel = 50};

// The inherited Report_LevelPass without arguments counts under "LevelCount_WithMultiple" and the
// method here under "LevelCount_WithoutMultiple", which keeps the two counts apart within one
// event.
struct SpecialTriviaSwitch : Experiment {
  void Report_LevelPass_Without() const { Send("LevelCount_WithoutMultiple", GetType()); }
};
inline constexpr SpecialTriviaSwitch SpecialTriviaTest{{.key = "TestMultipleChoiseRiddles",
                                                        .variants = {"Default", "Test", "Level1Change"},
                                                        .parameters = {.levelCount = "LevelCount_WithMultiple"}}};

// The number of groups follows from the names: three names give groups 0 to 2, so adding a name
// also widens the draw.
inline constexpr Experiment TapBonusTest{.key = "TestAnswerBoxCoin",
                                         .variants = {"Default", "OnceEvery7Level", "OnceEvery4Level"}};
inline constexpr Experiment TestMCQDistribution{.key = "TestMCQDistribution",
                                                .variants = {"Default", "Each3Level", "Each10Level"}};
inline constexpr Experiment TestPhraseMode{.key = "TestPhraseMode", .variants = {"Default", "PhraseMode"}};
// Any stored group reads as "DailyCard", group 0 included, but Is still needs a stored key to be
// true.
inline constexpr Experiment TestDailyCard{
    .key = "TestDailyCard", .variants = {"Default", "DailyCard"}, .fixedVariant = "DailyCard"};
inline constexpr Experiment TestGuideSymplify{
    .key = "TestGuideSymplify", .variants = {"Default", "Symplify"}, .fixedVariant = "Symplify"};
// Any group reads as "Default", so Is("QuickStart") is false for everyone. InitTest stores a group
// here without reporting it, while Join would still report.
inline constexpr Experiment TestQuickStart{
    .key = "TestQuickStart", .variants = {"Default", "QuickStart"}, .fixedVariant = "Default", .reportsDraw = false};

// ---- Left over, each with a shape of its own.

/// The level texts of one language. Passes are reported only while the game is in that language.
struct LevelTextSwitch : Experiment {
  // The groups must be given because the switch has no names: CountOf would yield 0, and
  // enableTestObj turns down a switch with 0 groups. GetType then returns the number as text, such
  // as "2".
  constexpr LevelTextSwitch(const char* key, const char* event, const char* language)
      : Experiment{.key = key,
                   .event = event,
                   .groups = 3,
                   .language = language,
                   .anyLanguageInTestMode = true,
                   .parameters = {.group = "group", .videoAds = "coinVideo", .fullAds = "fullVideo"}} {}

  // Hides both of Experiment's Report_LevelPass overloads for calls on this type. Nothing is
  // virtual, so a call through an Experiment pointer would still run the base version, without the
  // language check.
  void Report_LevelPass(int level) const;
};

struct PortugueseLevelSwitch : LevelTextSwitch {
  void InitPortugueseTextTest() const { InitTest(); }
};
// The inner braces call the LevelTextSwitch constructor with key, event and language, in that
// order. All three are plain strings, so swapping two of them would still compile.
inline constexpr PortugueseLevelSwitch PortugueseLevelTest{
    {"PortugueseTextTestID", "PortugueseTextTest", "Portuguese"}};

struct SpanishLevelSwitch : LevelTextSwitch {
  void InitSpanishTextTest() const { InitTest(); }
};
inline constexpr SpanishLevelSwitch SpanishLevelTest{{"SpanishTextTestID", "SpanishTextTest", "Spanish"}};

struct SkipItemSwitch : Experiment {
  void InitSkipItemTest() const { InitTest(); }
};
// Without names, groups 0 and 1 are reported as "0" and "1". The language limits the draw only: a
// stored group stays on after the player changes language.
inline constexpr SkipItemSwitch SkipItemTest{{.key = "SkipBoostTestID",
                                              .event = "SkipBoostTest",
                                              .groups = 2,
                                              .language = "English",
                                              .anyLanguageInTestMode = true,
                                              .parameters = {.group = "group"}}};

// The last three take a sample of the English installs, so each question of eligibility is a new draw.

struct SpecialLevelSwitch {
  /// -1 without a stored group.
  int id() const;
  // Asks only for the stored key, so it stays true once the player is no longer new.
  bool isSpecialTest() const;
  bool enableTestObj() const;
  void InitID() const;
};
inline constexpr SpecialLevelSwitch SpecialLevelTest;

// The id is 0 both for group 0 and for no group at all, so ask isUITest before relying on it.
struct UIThemeSwitch {
  static constexpr const char* key = "UIThemeTestID";

  int id() const;
  bool isUITest() const;
  bool enableTestObj() const;
  void InitUITest() const;
};
inline constexpr UIThemeSwitch UITest;

struct EnglishKeySwitch {
  int typeID() const;
  bool hasKey() const { return false; }
  /// Whether the player is eligible (tiaojian: the condition).
  bool Tiaojian() const;
  void InitTypeID() const;
  void Report_KeyTest_LevelPass(int /*level*/) const {}
};
inline constexpr EnglishKeySwitch EnglishKeyTest;

}  // namespace vx
