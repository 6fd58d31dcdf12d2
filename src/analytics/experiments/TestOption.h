// Lets a tester force the player into a group of an experiment, which from then on counts like a drawn one.
#pragma once

#include <span>

#include "analytics/experiments/Experiment.h"
#include "engine/scene/Component.h"

namespace vx {

class TestOption : public Component {
 public:
  /// One experiment on the panel. It gets a control for each of `experiment.groups`, labelled from its `variants`.
  struct Row {
    const char* name;
    const Experiment& experiment;
    const char* operationName;
    void (TestOption::*operation)(int id);
  };
  static std::span<const Row> Rows();

  void SetEncourage(int id);
  void SetTestAnswerBoxCoin(int id);
  void SetTestDailyCard(int id);
  void SetTestMCQDistribution(int id);
  void SetTestTriviaMode(int id);
  void SetTestGuideSymplify(int id);
  void SetTestPhraseMode(int id);
  void SetTestDailyQuiz(int id);
  void SetTestSentence(int id);
  void SetTestRank(int id);
  void SetTestGermenLevel(int id);
  void SetTestFrenchLevel(int id);
  void SetTestEnglishLevel(int id);
};

}  // namespace vx
