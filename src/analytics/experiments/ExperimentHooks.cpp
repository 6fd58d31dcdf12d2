/*
 * Spreads a game event over the switches that report it, and picks the experiment that a new
 * player may join. Reports run in a fixed order, and each switch decides for itself whether it has
 * a group and sends. The draw maps one roll onto the shares of the player's language, and
 * LevelFileName later turns the stored group into a file name.
 */
#include "analytics/experiments/ExperimentHooks.h"

#include <initializer_list>

#include "analytics/experiments/Experiments.h"
#include "core/state/GameData.h"
#include "platform/Platform.h"

namespace vx {
namespace {

using Switches = std::initializer_list<const Experiment*>;

struct Share {
  const Experiment* experiment;
  int percent;
};

/// How the new players of a language are shared out. The rest join nothing.
constexpr Share kShares[] = {
    {&TestSentence, 20}, {&TestRank, 20}, {&TestEnglishLevel, 16}, {&TestFrenchLevel, 15}, {&TestGermenLevel, 15}};

/// These close the list at every hook point but the multiple-choice pass.
constexpr const Experiment* kDrawn[] = {&TestSentence, &TestFrenchLevel, &TestGermenLevel, &TestEnglishLevel,
                                        &TestRank};

// The member pointer names Experiment's own method, and none is virtual, so a method of the same
// name in a derived type isn't called from here.
void ReportAll(Switches first, void (Experiment::*report)() const) {
  for (const Experiment* each : first) (each->*report)();
  for (const Experiment* each : kDrawn) (each->*report)();
}

}  // namespace

void ExperimentHooks::InitTest() {
  // The roll only picks a candidate. Its InitTest still turns away a player who isn't new or
  // already has its group.
  if (const Experiment* drawn = DrawnBy(GameData::lang(), Platform::Get().random.Int(0, 100))) drawn->InitTest();
}

const Experiment* ExperimentHooks::DrawnBy(const std::string& language, int roll) {
  for (const auto& [experiment, percent] : kShares) {
    // A std::string can't be compared with a null pointer, so an entry of kShares must have a
    // language.
    if (language != experiment->language) continue;
    if (roll < percent) return experiment;
    // Moves the roll into the next share's range. In English, 45 becomes 25 after TestSentence and
    // 5 after TestRank, which is below 16 and gives TestEnglishLevel; 56 ends at 16 and joins
    // nothing.
    roll -= percent;
  }
  return nullptr;
}

std::string ExperimentHooks::LevelFileName(const std::string& language) {
  if (language == "English" && TestSentence.Is("Sentence")) return "English_St";
  for (const LevelFileSwitch* each : {&TestEnglishLevel, &TestFrenchLevel, &TestGermenLevel}) {
    // Needs no HasTest: without a stored group the id is 0 and GetPath gives the first file, such
    // as "French".
    if (language == each->language) return each->GetPath();
  }
  return language;
}

void ExperimentHooks::OnVideoAds() {
  ReportAll({&CostTest, &SpanishDailyTest, &PortugueseDailyTest, &UnlockLevelTest, &TriviaModeTest, &EncourageTest},
            &Experiment::Report_VideoAds);
}

void ExperimentHooks::OnFullAds() {
  // ADEffectTest and DailyRewardTest are retired, so their reports end in Send.
  ReportAll({&CostTest, &SpanishDailyTest, &PortugueseDailyTest, &ADEffectTest, &DailyRewardTest, &UnlockLevelTest,
             &TriviaModeTest, &EncourageTest},
            &Experiment::Report_FullAds);
}

void ExperimentHooks::OnRiddlePass(int level) {
  OnMultipleChoicePass(level);
  // Runs the base version, which for these five sends nothing after level 30.
  for (const Experiment* each : kDrawn) each->Report_LevelPass(level);
}

void ExperimentHooks::OnMultipleChoicePass(int level) {
  CostTest.Report_LevelPass(level);
  dailyChallengePass(level);
  UnlockLevelTest.Report_LevelPass();
  EncourageTest.Report_LevelPass();
  TriviaModeTest.Report_LevelPass();
}

// The first two count login days up to 30, the drawn five count days since the install up to 7.
void ExperimentHooks::OnNewLoginDay() { ReportAll({&EncourageTest, &TriviaModeTest}, &Experiment::Report_Retention); }

}  // namespace vx
