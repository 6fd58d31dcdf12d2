#include "pack/Packer.h"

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
  const auto add = [&](const std::string& language, const UiTexts& texts) {
    files.merge(texts.PackAs(language));
    files.merge(LetterPictures(language, texts, typesetter, content));
  };

  for (const std::string language : GameData::language) {
    if (language == "English") {
      add(language, english);
    } else if (const UiTexts own(content, language); !own.IsEmpty()) {
      own.CheckAgainst(english, content);
      add(language, own);
    } else {
      // The game itself falls back to the English pictures.
      files.merge(english.PackAs(language));
    }
  }
  return files;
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
    if (files::Read(path) != bytes && !files::Write(path, bytes)) return {path + ": cannot be written"};
    index += name + '\n';
  }
  if (!files::Write(indexPath, index)) return {indexPath + ": cannot be written"};
  return {};
}

}  // namespace

std::vector<std::string> Pack(const PackFolders& folders) {
  Content content(folders.content);
  const Typesetter typesetter(folders.fonts);

  PicturePacker pictures(content);
  LevelPacker levels(content, pictures);
  PackedFiles packed = levels.Pack();
  pictures.AddEmojiIcons();
  packed.merge(PackRanking(content, pictures));
  packed.merge(pictures.Pack(typesetter, folders.assets));
  packed.merge(MeasureWidthTables(levels.BoxedWords(), typesetter));
  packed.merge(PackTexts(content, typesetter));
  return content.refusals().empty() ? Store(packed, folders.assets) : content.refusals();
}

}  // namespace vx
