// Japanese and Thai questions, set in the very labels that show them, break only where a reader of the language would.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/language/LanguageService.h"
#include "core/levels/RiddlesReader.h"
#include "engine/draw/LineBreaks.h"
#include "platform/Strings.h"
#include "play/quiz/Quiz.h"
#include "riddle/choice/SpecialTriviaCtrl.h"
#include "riddle/level/QuestionText.h"
#include "riddle/sentence/SentenceModeCtrl.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

using testing::IsEmpty;

/// The first level of each form, the same in both languages.
constexpr std::pair<int, std::string_view> kFirstOfForm[]{
    {1, LevelRecord::kFillIn}, {4, LevelRecord::kSelect}, {8, LevelRecord::kSentence}};
constexpr ScreenSize kScreens[]{{1080, 1920}, {1440, 1920}};
/// A line of no more letters than this stands stranded.
constexpr int kStubLetters = 2;

Play Speaking(Play game, const std::string& language, int level) {
  return std::move(game)
      .With("Language", language)
      .With(language + "Level", level)
      .With(language + "PlayingLevel", level);
}

/// What a reader would stumble over when `label` shows `text`: a break where the language allows none, judged by
/// Pango's rules for that language apart from any layout, or a line of one or two letters.
std::vector<std::string> BreakFaults(Label& label, const std::string& text, const std::string& language) {
  label.text = text;
  const std::vector<int> starts = label.Metrics().lineStarts;
  const std::vector<bool> allowed = AllowedLineStarts(text, LanguageService::TagOf(language));
  const std::vector<std::string> characters = strings::Characters(text);
  const auto lineOf = [&](std::size_t line) {
    const auto end = line + 1 < starts.size() ? characters.begin() + starts[line + 1] : characters.end();
    return strings::Join(std::vector(characters.begin() + starts[line], end));
  };

  std::vector<std::string> faults;
  for (std::size_t line = 0; line < starts.size() && starts.size() > 1; ++line) {
    if (line > 0 && !allowed.at(starts[line])) {
      faults.push_back(fmt::format("{} | {} splits a word", lineOf(line - 1), lineOf(line)));
    }
    const std::vector<std::string> letters = Graphemes(strings::Trimmed(lineOf(line)));
    if (std::ssize(letters) <= kStubLetters) faults.push_back(fmt::format("{} stands alone in {}", lineOf(line), text));
  }
  return faults;
}

std::vector<std::string> BreakFaults(Label& label, const std::vector<std::string>& texts, const std::string& language) {
  std::vector<std::string> faults;
  for (const std::string& text : texts)
    std::ranges::move(BreakFaults(label, text, language), std::back_inserter(faults));
  return faults;
}

Label& QuestionLabelOf(Play& game, std::string_view form) {
  if (form == LevelRecord::kSelect) return *SpecialTriviaCtrl::single->QuestionText;
  if (form == LevelRecord::kSentence) return *SentenceModeCtrl::single->QuestionText;
  return *game.Find<QuestionText>().Qtext;
}

TEST(LineBreaks, JapaneseAndThaiLevelsBreakOnlyBetweenWordsAndStrandNoLetter) {
  for (const std::string language : {"Japanese", "Thai"}) {
    for (const ScreenSize screen : kScreens) {
      for (const auto& [level, form] : kFirstOfForm) {
        SCOPED_TRACE(fmt::format("{} {} at {}x{}", language, form, screen.width, screen.height));
        Play game = Speaking(Play::AtLevel(1), language, level).WithScreen(screen);
        sequence::WaitForLevel(game, level);
        Label& label = QuestionLabelOf(game, form);
        const std::vector<LevelRecord>& levels = RiddlesReader::RiddlesDict(language);
        ASSERT_EQ(levels.at(level - 1).form(), form);
        EXPECT_EQ(label.text, levels.at(level - 1).question()) << "wrapped by the label, not broken beforehand";

        std::vector<std::string> questions;
        for (const LevelRecord& each : levels) {
          if (each.form() == form) questions.push_back(each.question());
        }
        EXPECT_THAT(BreakFaults(label, questions, language), IsEmpty());
      }
    }
  }
}

/// Japanese and Thai have no trivia mode, so their quiz is the daily one.
TEST(LineBreaks, JapaneseAndThaiQuizQuestionsBreakOnlyBetweenWordsAndStrandNoLetter) {
  for (const std::string language : {"Japanese", "Thai"}) {
    for (const ScreenSize screen : kScreens) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", language, screen.width, screen.height));
      Play game = Speaking(daily::Player().With("DailyQuizTest", 1), language, 12).WithScreen(screen);
      game.Tap("DailyQuizBtn");
      quiz::WaitForQuestion(game);
      QuizMode& quiz = quiz::Live();
      std::vector<std::string> questions;
      for (const QuizQuestion& each : quiz.CategoryDic.rows) questions.push_back(each.text);
      ASSERT_THAT(questions, testing::Contains(quiz.QuestionText->text)) << "wrapped by the label, not broken before";
      EXPECT_THAT(BreakFaults(*quiz.QuestionText, questions, language), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vx
