// The operations of GameData that hand out level content.
#include "core/levels/LevelFile.h"
#include "core/levels/RiddlesReader.h"
#include "core/state/GameData.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr const char* kDailyFile = "DailyChallenge";

// The path follows the current language, such as "Emoji/English", so a change of language takes
// effect at the next call.
LevelFile EmojiFile() { return LevelFile("Emoji/" + GameData::lang()); }

// Serves both picture and phrase levels. The fields are taken by position: the picture, the words
// with spaces between them, then the key. A record that was not found passes through as nothing.
std::optional<PictureLevel> ToPictureLevel(const std::optional<LevelFields>& record) {
  if (!record) return std::nullopt;
  const LevelFields& fields = *record;
  Log::Info("Pic {}", fields[0]);
  const std::vector<std::string> words = strings::Split(fields[1], ' ');
  return PictureLevel{.picture = fields[0], .words = words, .key = fields[2], .answer = strings::Join(words)};
}

}  // namespace

std::optional<LevelRecord> GameData::GetValue(int level) { return RiddlesReader::GetLevelData(level, lang()); }

int GameData::GetLevelCount() { return RiddlesReader::GetDicCount(lang()); }

int GameData::GetLevelCount(const std::string& languageName) { return LevelFile(languageName).Count(); }

std::optional<PictureLevel> GameData::GetPictureRiddles(int level) {
  return ToPictureLevel(RiddlesReader::GetPictureRiddlesData(level, lang()));
}

int GameData::GetPicCount() { return static_cast<int>(RiddlesReader::PictureRiddles(lang()).size()); }

std::optional<PictureLevel> GameData::GetPhraseRiddles(int level) {
  return ToPictureLevel(RiddlesReader::GetPhraseData(level, lang()));
}

int GameData::GetPhraseCount() { return static_cast<int>(RiddlesReader::PhraseData(lang()).size()); }

std::optional<EmojiLevel> GameData::GetEmojiQuestion(int level) {
  // The fields come in the order of the names listed here, and the code below takes them by index.
  // A name added or moved in the list needs the same change there.
  const auto record = EmojiFile().Read(level, {"Word", "Key", "ID", "Left", "Right"});
  if (!record) return std::nullopt;
  const LevelFields& fields = *record;
  Log::Info("{}", fields[0]);
  return EmojiLevel{.word = fields[0],
                    .key = fields[1],
                    .picture = fields[2],
                    .left = fields[3],
                    .right = fields[4],
                    .words = strings::Split(fields[0], ' ')};
}

int GameData::GetEmojiCount() { return EmojiFile().Count(); }

std::optional<DailyQuestion> GameData::GetDailyQuestion(int index) {
  const LevelFile file(kDailyFile);
  // Levels count from 1, hence the shift before and after the remainder: with 30 questions, 31
  // gives 1 and 60 gives 30. The test for a count above 0 prevents a division by zero. An index
  // below 1 is not wrapped and goes to Read as it is.
  if (index > file.Count() && file.Count() > 0) index = (index - 1) % file.Count() + 1;
  const auto record = file.Read(index, {"Question", "Answer", "Key", "ID"});
  if (!record) return std::nullopt;
  const LevelFields& fields = *record;
  const std::optional<int> id = strings::ToInt(fields[3]);
  // A record whose ID is not a number is dropped whole. The logged index is the one after
  // wrapping, so it points to the entry in the file.
  if (!id) {
    Log::Error("Level file {}: the ID of level {} is not a number", kDailyFile, index);
    return std::nullopt;
  }
  return DailyQuestion{.question = fields[0], .answer = fields[1], .key = fields[2], .id = *id};
}

}  // namespace vx
