// The questions of the trivia mode or the daily quiz, and the rule by which the next one is picked. Both lists go by
// one stored index: each is asked once in order, and at random after that.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct QuizQuestion {
  std::string id;
  std::string text;
  std::array<std::string, 4> answers;  ///< the right one first
};

class QuestionList {
 public:
  /// One row a line, with tabs between its fields. An empty line ends the list; a row that lacks a field is skipped.
  static QuestionList Parse(std::string_view text);
  /// The enciphered list of the current language in `folder`. One that is missing or has no rows is logged.
  static QuestionList Load(const std::string& folder);

  std::vector<QuizQuestion> rows;

  int GetQuestionIndex() const;
  /// The stored index only ever rises.
  static void SetQuestionIndex(int index);
  /// The next question of a list that is not empty.
  const QuizQuestion& Take() const;
};

}  // namespace vx
