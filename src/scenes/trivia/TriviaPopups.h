// What ends a trivia round: the panel of a won one, and the panel and the buttons of a lost one.
#pragma once

namespace vx {

class QuizScreen;
class TriviaSuccessPanel;

TriviaSuccessPanel& BuildTriviaSuccess(const QuizScreen& screen);
void BuildTriviaFail(const QuizScreen& screen);

}  // namespace vx
