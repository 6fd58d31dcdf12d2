// The stocks of the helps in a multiple-choice question, and what a help costs in the trivia mode once they are gone.
#pragma once

namespace vx {

/// The two quizzes share the first two stocks; each has its own of right answers.
enum class QuizItem { RemoveTwo, Change, DailyRight, TriviaRight };

/// A missing stock is created with its first value.
int StockOf(QuizItem item);
/// Never below 0.
void SetStock(QuizItem item, int count);
void AddStock(QuizItem item, int count);
int PriceOf(QuizItem item);

}  // namespace vx
