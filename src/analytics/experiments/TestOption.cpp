/*
 * Holds the table of experiments that can be forced, and the setters that do the forcing. Each row
 * ties an experiment to the setter for it, so a caller can walk Rows(), pick a group and call
 * `operation` on a TestOption with the group's id. The setter hands that id to the experiment's
 * Join, and this class keeps no state of its own.
 */
#include "analytics/experiments/TestOption.h"

#include "analytics/experiments/DormantExperiments.h"
#include "analytics/experiments/Experiments.h"

namespace vx {

std::span<const TestOption::Row> TestOption::Rows() {
  // Static, because the returned span only points at the rows and must stay valid after the call.
  // A row refers to its experiment and doesn't copy it. The operation stands twice in a row, as
  // text and as a member pointer, and nothing checks that the two agree, so change them together.
  static constexpr Row kRows[] = {
      {"EncourageTest", EncourageTest, "SetEncourage", &TestOption::SetEncourage},
      {"TapBonusTest", TapBonusTest, "SetTestAnswerBoxCoin", &TestOption::SetTestAnswerBoxCoin},
      {"TestDailyCard", TestDailyCard, "SetTestDailyCard", &TestOption::SetTestDailyCard},
      {"TestMCQDistribution", TestMCQDistribution, "SetTestMCQDistribution", &TestOption::SetTestMCQDistribution},
      {"TriviaModeTest", TriviaModeTest, "SetTestTriviaMode", &TestOption::SetTestTriviaMode},
      {"TestGuideSymplify", TestGuideSymplify, "SetTestGuideSymplify", &TestOption::SetTestGuideSymplify},
      {"TestPhraseMode", TestPhraseMode, "SetTestPhraseMode", &TestOption::SetTestPhraseMode},
      {"DailyQuizTest", DailyQuizTest, "SetTestDailyQuiz", &TestOption::SetTestDailyQuiz},
      {"TestSentence", TestSentence, "SetTestSentence", &TestOption::SetTestSentence},
      {"TestRank", TestRank, "SetTestRank", &TestOption::SetTestRank},
      {"TestGermenLevel", TestGermenLevel, "SetTestGermenLevel", &TestOption::SetTestGermenLevel},
      {"TestFrenchLevel", TestFrenchLevel, "SetTestFrenchLevel", &TestOption::SetTestFrenchLevel},
      {"TestEnglishLevel", TestEnglishLevel, "SetTestEnglishLevel", &TestOption::SetTestEnglishLevel},
  };
  return kRows;
}

void TestOption::SetEncourage(int id) { EncourageTest.Join(id); }
// The setter's name differs from its experiment's here: this one acts on TapBonusTest. The row in
// the table has to pair the same two.
void TestOption::SetTestAnswerBoxCoin(int id) { TapBonusTest.Join(id); }
void TestOption::SetTestDailyCard(int id) { TestDailyCard.Join(id); }
void TestOption::SetTestMCQDistribution(int id) { TestMCQDistribution.Join(id); }
void TestOption::SetTestTriviaMode(int id) { TriviaModeTest.Join(id); }
void TestOption::SetTestGuideSymplify(int id) { TestGuideSymplify.Join(id); }
void TestOption::SetTestPhraseMode(int id) { TestPhraseMode.Join(id); }
void TestOption::SetTestDailyQuiz(int id) { DailyQuizTest.Join(id); }
void TestOption::SetTestSentence(int id) { TestSentence.Join(id); }
void TestOption::SetTestRank(int id) { TestRank.Join(id); }
void TestOption::SetTestGermenLevel(int id) { TestGermenLevel.Join(id); }
void TestOption::SetTestFrenchLevel(int id) { TestFrenchLevel.Join(id); }
void TestOption::SetTestEnglishLevel(int id) { TestEnglishLevel.Join(id); }

}  // namespace vx
