/*
 * Turns the level files into tables, kept per language for the run, and hands out single levels
 * from them. The Get functions go through their table function to ReadOnce, which reads a file
 * only at the first request for a language, so loading ahead and asking on demand share one path.
 * A failed read is kept too, as an empty table, and is not tried again.
 */
#include "core/levels/RiddlesReader.h"

#include <map>

#include "core/levels/LevelFile.h"
#include "platform/Log.h"

namespace vx {
namespace {

constexpr const char* kPictureLanguage = "English";
/// The picture levels were rearranged in this version; earlier installs keep the order that they began with.
constexpr int kNewPicturesVersion = 44;

template <class Record>
using Tables = std::map<std::string, std::vector<Record>>;  // by language

RunLocal<Tables<LevelRecord>> riddleTables;
RunLocal<Tables<LevelFields>> pictureTables;
RunLocal<Tables<LevelFields>> phraseTables;

// References returned earlier stay valid when another language is added, because a map does not
// move its entries. The key is the language alone, so a levelFileName that changes after the first
// read has no effect on a table already kept.
template <class Record, class Read>
const std::vector<Record>& ReadOnce(Tables<Record>& tables, const std::string& language, Read read) {
  if (!tables.contains(language)) tables.emplace(language, read());
  return tables.at(language);
}

template <class Record>
std::optional<Record> At(const std::vector<Record>& table, int level, const char* mode, const std::string& language) {
  // In a table of three, level 3 gives table[2], while 0 and 4 are logged.
  if (level >= 1 && level <= std::ssize(table)) return table[level - 1];
  Log::Error("There is no {} level {} in {}: the table has {}", mode, level, language, table.size());
  return std::nullopt;
}

std::vector<LevelRecord> ReadRiddles(const std::string& language) {
  std::string name = RiddlesReader::levelFileName(language);
  if (name.empty()) name = language;
  Log::Info("Reading the levels of {}", name);

  const LevelFile file("Level/" + name);
  std::vector<LevelRecord> table;
  int level = 0;
  for (const LevelFields& heading : file.ReadAll({"FORM"})) {
    // Counted before the form is looked at, because it numbers the file's elements and not the
    // table's rows. If Level-2 has an unknown form, Level-3 is still read as 3 but becomes the
    // second row, which players reach as level 2.
    ++level;
    const std::string& form = heading.front();
    std::optional<LevelFields> fields;
    if (form == LevelRecord::kSelect) {
      fields = file.Read(level, {"FORM", "Question", "Answer", "Wrong1", "Wrong2", "Wrong3"});
    } else if (form == LevelRecord::kFillIn || form == LevelRecord::kSentence) {
      fields = file.Read(level, {"FORM", "Question", "Answer", "Key"});
    } else {
      continue;  // a form that this version cannot play
    }
    // One playable level that lacks a child discards the whole table, including the levels already
    // read.
    if (!fields) return {};
    // Fetched apart because ReadAll and Read fail on an absent child. Pushed last, it becomes
    // field 4, where tip() looks.
    if (form == LevelRecord::kFillIn) fields->push_back(file.ReadOptional(level, "Tip"));
    table.push_back({std::move(*fields)});
  }
  return table;
}

std::vector<LevelFields> ReadPictures(const std::string& language, const char* path) {
  // Other languages get an empty table without a file being opened.
  if (language != kPictureLanguage) return {};
  return LevelFile(path).ReadAll({"Picture", "Answer", "Key"});
}

}  // namespace

Routine RiddlesReader::ReadLanguages() {
  for (const char* language : languages()) {
    RiddlesDict(language);
    // A language that was already asked for costs just a lookup and this frame.
    co_await NextFrame();
  }
}

void RiddlesReader::ReadPictureRiddles() { PictureRiddles(kPictureLanguage); }

void RiddlesReader::ReadPhraseData() { PhraseData(kPictureLanguage); }

const std::vector<LevelRecord>& RiddlesReader::RiddlesDict(const std::string& language) {
  return ReadOnce(*riddleTables, language, [&] { return ReadRiddles(language); });
}

const std::vector<LevelFields>& RiddlesReader::PictureRiddles(const std::string& language) {
  return ReadOnce(*pictureTables, language, [&] {
    // An install that began with 43 keeps the old file; one that began with 44 gets the new one.
    const bool isOldInstall = GameData::GetStartBundleVersion() < kNewPicturesVersion;
    return ReadPictures(language, isOldInstall ? "PictureRiddles/English" : "PictureRiddles/English4.4");
  });
}

const std::vector<LevelFields>& RiddlesReader::PhraseData(const std::string& language) {
  return ReadOnce(*phraseTables, language, [&] { return ReadPictures(language, "PhraseMode"); });
}

std::optional<LevelRecord> RiddlesReader::GetLevelData(int level, const std::string& language) {
  return At(RiddlesDict(language), level, "main", language);
}

std::optional<LevelFields> RiddlesReader::GetPictureRiddlesData(int level, const std::string& language) {
  return At(PictureRiddles(language), level, "picture", language);
}

std::optional<LevelFields> RiddlesReader::GetPhraseData(int level, const std::string& language) {
  return At(PhraseData(language), level, "phrase", language);
}

}  // namespace vx
