/*
 * Checks how trivia questions are read from tab-separated text and handed out one by one. Take
 * works from the stored DailyTriviaIndex, so the second test places that number just before the
 * end of a list built by hand. The last test swaps the list of a running mode to see how it copes
 * with having no questions.
 */
#include <set>

#include "modes/trivia/QuestionList.h"
#include "play/quiz/Quiz.h"
#include "scenes/kit/Kit.h"

namespace vx::quiz {
namespace {

using testing::ElementsAre;

TEST(QuestionList, SkipsShortRowsAndEndsAtAnEmptyLine) {
  // A row needs six fields: id, question and four answers. Rows 1 and 2 have three and five and
  // are skipped, the seventh field of row 3 is ignored, and the empty line ends the reading before
  // row 4.
  const QuestionList list = QuestionList::Parse(
      "1\tthree\tfields\n2\tfive\ta\tb\tc\n3\tWhy?\tright\ta\tb\tc\textra\n\n4\tAfter the end\tright\ta\tb\tc\n");
  ASSERT_EQ(list.rows.size(), 1);
  EXPECT_EQ(list.rows[0].id, "3");
  EXPECT_THAT(list.rows[0].answers, ElementsAre("right", "a", "b", "c"));
}

TEST(QuestionList, AfterItsLastRowDrawsFromTheMiddleOrFromAllOfAShortList) {
  struct Case {
    int rows, first, last;
  };
  Play game = Play::NewInstall();
  // Past the end, 100 rows are spared at either side if any remain between them: 250 rows leave
  // 100 to 149, and 201 leave just row 100. With 200 nothing would remain, so the whole list is
  // used.
  for (const auto [rows, first, last] : {Case{250, 100, 149}, {201, 100, 100}, {200, 0, 199}, {1, 0, 0}}) {
    QuestionList list;
    for (int row = 0; row < rows; ++row) list.rows.push_back({.id = std::to_string(row)});
    game.prefs().Set("DailyTriviaIndex", rows - 1);
    EXPECT_EQ(list.Take().id, list.rows.back().id);
    std::set<int> drawn;
    // So many draws make a missed end very unlikely: for one row out of 200 the chance is about 3
    // in 10 million.
    for (int draw = 0; draw < 3000; ++draw) drawn.insert(std::stoi(list.Take().id));
    EXPECT_EQ(std::pair(*drawn.begin(), *drawn.rbegin()), std::pair(first, last));
    // The random draws leave the index at the list's length, so it does not grow further.
    EXPECT_EQ(game.prefs().GetInt("DailyTriviaIndex"), rows);
  }
}

TEST(QuestionList, AMissingListLeadsHomeWithANotice) {
  Play game = daily::Player();
  Stage& stage = game.harness().game.stage;
  // The list is replaced as the scene changes, before the mode is seen to ask for its first
  // question.
  stage.onSceneChanged.Join(stage.root(), [](const std::string& scene) {
    if (scene == "Trivia") Live().CategoryDic = QuestionList::Load("Nowhere/");
  });
  CutAnim::single->LoadScene_TriviaMode();
  game.WaitForScene("Trivia");
  game.WaitForScene("Start");
  game.Wait(1);
  EXPECT_TRUE(game.Shows(Text("ComingSoon")));
  EXPECT_EQ(game.log().Count("Nowhere/English"), 1);
  game.Wait(4);
  EXPECT_FALSE(game.Shows(Text("ComingSoon")));
}

}  // namespace
}  // namespace vx::quiz
