/*
 * Reads a tab-separated question list and hands out its rows by an index in the player
 * preferences. Take walks the list in order until the index has passed its end, then draws at
 * random.
 */
#include "modes/trivia/QuestionList.h"

#include "core/levels/TextJiami.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/Resources.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr const char* kIndexKey = "DailyTriviaIndex";
constexpr std::size_t kFields = 6;
/// So many questions at either end of a list are not asked again, where that leaves any.
constexpr int kSparedRows = 100;

}  // namespace

QuestionList QuestionList::Parse(std::string_view text) {
  QuestionList list;
  for (const std::string& line : strings::Split(text, '\n')) {
    if (line.empty()) break;
    const std::vector<std::string> row = strings::Split(line, '\t');
    // Fields beyond the sixth are ignored.
    if (row.size() >= kFields) list.rows.push_back({row[0], row[1], {row[2], row[3], row[4], row[5]}});
  }
  return list;
}

QuestionList QuestionList::Load(const std::string& folder) {
  const std::string path = folder + GameData::lang();
  const auto stored = Resources::Get().LoadText(path);
  // Text that cannot be deciphered is parsed as empty, so it is logged as having no questions.
  QuestionList list = Parse(stored ? TextJiami::Decrypt(*stored).value_or("") : "");
  if (list.rows.empty()) Log::Error("Question list {}: {}", path, stored ? "it has no questions" : "it is missing");
  return list;
}

int QuestionList::GetQuestionIndex() const {
  const int count = static_cast<int>(rows.size());
  const int next = MPlayerPrefs::GetOrCreateInt(kIndexKey, 0);
  if (next >= 0 && next < count) return next;
  // With 250 rows the draw runs from 100 to 149; with 200 or fewer it covers the whole list.
  const int spared = count > 2 * kSparedRows ? kSparedRows : 0;
  return Platform::Get().random.Int(spared, count - spared);
}

void QuestionList::SetQuestionIndex(int index) {
  // A random draw of row 120 after 250 were asked would store 121, which is lower and so ignored.
  if (index > MPlayerPrefs::GetInt(kIndexKey)) MPlayerPrefs::SetInt(kIndexKey, index);
}

const QuizQuestion& QuestionList::Take() const {
  const int index = GetQuestionIndex();
  SetQuestionIndex(index + 1);
  return rows.at(index);
}

}  // namespace vx
