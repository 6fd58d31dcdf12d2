#include "pack/LevelForms.h"

#include <algorithm>
#include <set>
#include <span>

#include "pack/Board.h"
#include "pack/Content.h"
#include "pack/Keys.h"
#include "platform/Strings.h"

namespace vx {
namespace {

/// The game has this many lanterns, one for each word.
constexpr std::size_t kLongestSentence = 10;

/// The line's fields, as many as `form` names. A last one in brackets may be left out, and is then empty.
std::vector<std::string> FieldsAs(const LevelLine& line, std::string_view form) {
  const std::size_t count = std::ranges::count(form, '|') + 1;
  std::vector<std::string> fields = line.fields;
  if (form.ends_with(']') && fields.size() + 1 == count) fields.emplace_back();
  if (fields.size() != count) throw Refusal("expected: {}", form);
  return fields;
}

/// Checks a spelled answer against its board and gives its key string.
std::string KeysFor(const std::string& answer, const std::string& wish, Board board, const LevelLine& line) {
  std::vector<int> lengths;
  for (const std::string& word : strings::Split(answer, ' ')) {
    if (word.empty()) throw Refusal("the answer has two blanks in a row");
    lengths.push_back(strings::Length(word));
  }
  if (!FitsBoard(board, lengths)) throw Refusal("\"{}\" does not fit two lines of the board", answer);
  if (board == Board::Picture && answer.find('-') != std::string::npos) {
    throw Refusal("the keys cannot spell the answer: this board does not fill in a hyphen");
  }
  const std::string keys = KeyString(answer, wish, line.number, line.alphabet);
  // The picture board shows its first level's keys unshuffled, so those that are written out keep their order.
  return board == Board::Picture && !wish.empty() && !strings::ToInt(wish) ? wish : keys;
}

/// `fields` are the question, the right option and the three wrong ones.
PackedLevel MultipleChoice(std::pair<const char*, std::string> first, std::span<const std::string> fields) {
  std::set<std::string> seen;
  for (const std::string& option : fields.subspan(1)) {
    if (!seen.insert(strings::ToLower(option)).second) throw Refusal("the option \"{}\" is repeated", option);
  }
  return {fields[0],
          {std::move(first),
           {"Question", fields[0]},
           {"Answer", fields[1]},
           {"Wrong1", fields[2]},
           {"Wrong2", fields[3]},
           {"Wrong3", fields[4]}}};
}

/// `fields` are the question, the answer and the wish for its keys.
PackedLevel Riddle(std::pair<const char*, std::string> first, std::span<const std::string> fields,
                   const LevelLine& line) {
  const std::string keys = KeysFor(fields[1], fields[2], Board::Riddle, line);
  return {fields[0], {std::move(first), {"Question", fields[0]}, {"Answer", fields[1]}, {"Key", keys}}};
}

PackedLevel Sentence(const LevelLine& line) {
  const auto fields = FieldsAs(line, "sentence | question | answer words [| extra words]");
  const std::vector<std::string> answer = Words(fields[2]);
  if (answer.size() < 2 || answer.size() > kLongestSentence) {
    throw Refusal("a sentence has 2 to {} words, not {}", kLongestSentence, answer.size());
  }
  const std::vector<std::string> keys = KeyWords(answer, Words(fields[3]));
  return {fields[1],
          {{"FORM", "SENTENCE"},
           {"Question", fields[1]},
           {"Answer", strings::Join(answer, "\t")},
           {"Key", strings::Join(keys, "\t")}},
          keys};
}

PackedLevel PictureRiddle(const LevelLine& line, const PictureFormat& format) {
  const auto fields = FieldsAs(line, "recipe | ANSWER [| keys]");
  const std::string keys = KeysFor(fields[1], fields[2], Board::Picture, line);
  const std::string name = strings::Replaced(fields[1], " ", "_");
  return {.question = fields[0],
          .values = {{"Picture", name}, {"Answer", fields[1]}, {"Key", keys}},
          .picture = {&format, name, fields[0]}};
}

}  // namespace

PackedLevel ReadMainLevel(const LevelLine& line) {
  const std::string& form = line.fields.front();
  if (form == "riddle") {
    const auto fields = FieldsAs(line, "riddle | question | ANSWER [| keys]");
    return Riddle({"FORM", "FILL IN"}, std::span(fields).subspan(1), line);
  }
  if (form == "choice") {
    const auto fields = FieldsAs(line, "choice | question | right | wrong | wrong | wrong");
    return MultipleChoice({"FORM", "SELECT"}, std::span(fields).subspan(1));
  }
  if (form == "sentence") return Sentence(line);
  throw Refusal("a level is a riddle, a choice or a sentence, not \"{}\"", form);
}

PackedLevel ReadPictureLevel(const LevelLine& line) { return PictureRiddle(line, kRiddlePictures); }

PackedLevel ReadPhraseLevel(const LevelLine& line) { return PictureRiddle(line, kPhrasePictures); }

PackedLevel ReadEmojiLevel(const LevelLine& line) {
  const auto fields = FieldsAs(line, "recipe | ANSWER | left word | right word [| keys]");
  const std::string keys = KeysFor(fields[1], fields[4], Board::Riddle, line);
  // Named after its recipe, one picture serves every language that uses it.
  const std::string id = fmt::format("{:016x}", std::hash<std::string>{}(fields[0]));
  return {.question = fields[0],
          .values = {{"Word", fields[1]}, {"Key", keys}, {"Left", fields[2]}, {"Right", fields[3]}, {"ID", id}},
          .picture = {&kEmojiPictures, id, fields[0]}};
}

PackedLevel ReadDailyRiddle(const LevelLine& line) {
  return Riddle({"ID", std::to_string(line.number)}, FieldsAs(line, "question | ANSWER [| keys]"), line);
}

PackedLevel ReadQuizQuestion(const LevelLine& line) {
  return MultipleChoice({"ID", std::to_string(line.number)},
                        FieldsAs(line, "question | right | wrong | wrong | wrong"));
}

}  // namespace vx
