/*
 * Runs the whole packing: levels, pictures, ranking, width tables and UI texts are gathered in one
 * map from path to bytes, and the assets folder is updated from it at the end. All steps report
 * mistakes to the same `Content`, and a single one keeps `Store` from being called. The steps
 * depend on their order, as levels order pictures and supply the words to be measured.
 */
#include "pack/Packer.h"

#include <filesystem>

#include "core/state/GameData.h"
#include "engine/draw/Typesetter.h"
#include "pack/Lettering.h"
#include "pack/LevelPacker.h"
#include "pack/PicturePacker.h"
#include "pack/Ranking.h"
#include "pack/UiTexts.h"
#include "pack/WidthTables.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace vx {
namespace {

/// Names the files of the last run. It is written last, so the build takes it as the sign of a finished run.
constexpr const char* kIndexFile = "packed.list";

PackedFiles PackTexts(Content& content, const Typesetter& typesetter) {
  PackedFiles files;
  const UiTexts english(content, "English");
  for (const std::string& language : content.languages()) {
    const UiTexts texts = language == "English" ? english : UiTexts(content, language);
    if (texts.IsEmpty()) {
      content.Refuse(content.PathOf("texts/" + language), "the language has no UI texts");
      // Going on would add a refusal for every lettered picture on top of this one.
      continue;
    }
    texts.CheckAgainst(english, content);
    files.merge(texts.PackAs(language));
    files.merge(LetterPictures(language, texts, typesetter, content));
  }
  return files;
}

/// A misspelled name would otherwise leave its file unread without a word.
void RefuseStrayFiles(Content& content) {
  for (const char* folder : {"levels", "quiz", "emoji", "texts"}) {
    std::error_code missing;
    // With the error code, a folder that does not exist is passed over instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(content.PathOf(folder), missing)) {
      const std::filesystem::path& path = entry.path();
      const std::string name = path.stem().string();
      // Order files such as levels/English_St.order are passed over by their extension.
      // Directories are checked like text files, so a misnamed one is refused too.
      if (name.starts_with('.') || name == "icons" || !(entry.is_directory() || path.extension() == ".txt")) continue;
      if (!content.HasLanguage(name)) content.Refuse(path.string(), "it is named after no language");
    }
  }
}

std::vector<std::string> Store(const PackedFiles& packed, const std::string& folder) {
  const std::string indexPath = folder + "/" + kIndexFile;
  // The game loads whole folders, so a table that was renamed must not stay behind.
  for (const std::string& name : strings::Split(files::Read(indexPath).value_or(""), '\n')) {
    if (!name.empty() && !packed.contains(name)) files::Remove(folder + "/" + name);
  }

  std::string index;
  for (const auto& [name, bytes] : packed) {
    const std::string path = folder + "/" + name;
    // A file that is missing or cannot be read compares unequal and is written. One with the same
    // bytes is left untouched.
    if (files::Read(path) != bytes && !files::Write(path, bytes)) return {path + ": cannot be written"};
    index += name + '\n';
  }
  if (!files::Write(indexPath, index)) return {indexPath + ": cannot be written"};
  return {};
}

}  // namespace

std::vector<std::string> Pack(const PackFolders& folders) {
  return Pack(folders, {GameData::language.begin(), GameData::language.end()});
}

std::vector<std::string> Pack(const PackFolders& folders, const std::vector<std::string>& languages) {
  // Declared first because `content` keeps a reference to it, as `levels` does to `content` and
  // `pictures`.
  const Typesetter typesetter(folders.fonts);
  Content content(folders.content, languages, typesetter);
  RefuseStrayFiles(content);

  PicturePacker pictures(content);
  LevelPacker levels(content, pictures);
  // Must come before `BoxedWords` and before the pictures are packed. In the merges below, a path
  // that is already present keeps its earlier bytes.
  PackedFiles packed = levels.Pack();
  pictures.AddEmojiIcons();
  packed.merge(PackRanking(content, pictures));
  packed.merge(pictures.Pack(typesetter, folders.assets));
  packed.merge(MeasureWidthTables(levels.BoxedWords(), typesetter));
  packed.merge(PackTexts(content, typesetter));
  // An empty result means success; otherwise it holds the refusals or the one file that could not
  // be written.
  return content.refusals().empty() ? Store(packed, folders.assets) : content.refusals();
}

}  // namespace vx
