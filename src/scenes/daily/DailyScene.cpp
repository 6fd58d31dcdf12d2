#include "scenes/daily/DailyScene.h"

#include "analytics/experiments/Experiments.h"
#include "core/state/GameData.h"
#include "modes/daily/DailyHistory.h"
#include "scenes/daily/WordGame.h"
#include "scenes/trivia/DailyQuiz.h"

namespace vx {
namespace {

/// The two games take turns where both exist: the daily riddles are English only.
bool IsWordGameDay() {
  return GameData::lang() == "English" && !DailyQuizTest.Is(DailyQuizTest.DailyQuiz) && DailyHistory::day % 2 == 1;
}

}  // namespace

void BuildDailyScene(Object& scene, const Theme& theme) {
  if (IsWordGameDay()) {
    BuildWordGame(scene, theme);
  } else {
    BuildDailyQuiz(scene, theme);
  }
}

}  // namespace vx
