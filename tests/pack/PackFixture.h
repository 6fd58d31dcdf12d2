// A small content folder that packs, for tests to change and pack.
#pragma once

#include <gmock/gmock.h>

#include "core/levels/TextJiami.h"
#include "pack/Packer.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace vx {

// Each fixture has its own temporary folder with content and assets below it. A test changes the
// content files, calls Run and then reads the assets.
class PackFixture {
 public:
  // Each file is as small as will pack and ends in a line break, so an appended line gets a line
  // number of its own: 3 in levels/English.txt, 2 in daily.txt.
  PackFixture() {
    Write("alphabets.txt", "English | EAOITNSR | LHDCUMPBG | WFYKV | JXQZ\n");
    Write("levels/English.txt", "# A comment.\nriddle | Up early? | SUN\n");
    Write("picture.txt", "🏞️ + 🛏️ | RIVER BED\n");
    Write("phrase.txt", "\"DEAL\" size 250 | BIG DEAL\n");
    Write("emoji/English.txt", "🔥 + 🐶 | HOT DOG | HOT | DOG\n");
    Write("emoji/icons.txt", "English | 😎 size 100\n");
    Write("ranking/flags.txt", "🇸🇪 size 80\n");
    Write("ranking/names.txt", "Ada\nBo\n");
    Write("daily.txt", "Beaten daily? | DRUM\n");
    Write("quiz/English.txt", "Legs of a bee? | Six | Two | Four | Eight\n");
    Write("texts/English/common.txt", kTexts);
  }

  static constexpr const char* kTexts = "Excellent = A\nGreat = B\nGood = C\nNext = D\nLevel XXX = Level {0}\n";

  std::string ContentFile(const std::string& file) const { return folder_.Path("content/" + file); }
  std::string AssetFile(const std::string& file) const { return folder_.Path("assets/" + file); }

  void Write(const std::string& file, const std::string& text) const { files::Write(ContentFile(file), text); }
  void Append(const std::string& file, const std::string& text) const {
    Write(file, files::Read(ContentFile(file)).value_or("") + text + "\n");
  }

  /// With all that a language needs.
  void AddLanguage(const std::string& language) {
    languages_.push_back(language);
    // The letters are Cyrillic whatever the language is called, so that ДА below can be spelled.
    Append("alphabets.txt", language + " | ОЕА | ИНТ | СРЙ | А-Я");
    Write("levels/" + language + ".txt", "riddle | Q | ДА\n");
    Write("quiz/" + language + ".txt", "R | A | B | C | D\n");
    Write("texts/" + language + "/common.txt", kTexts);
  }

  // Returns the refusals; an empty list means that the content was packed.
  std::vector<std::string> Run() const {
    return Pack({folder_.Path("content"), VEXTORA_ASSETS_DIR "/Fonts", folder_.Path("assets")}, languages_);
  }
  // A missing asset reads as an empty string, as does one that fails to decrypt below.
  std::string Asset(const std::string& file) const { return files::Read(AssetFile(file)).value_or(""); }
  std::string Deciphered(const std::string& file) const { return TextJiami::Decrypt(Asset(file)).value_or(""); }

 private:
  TempDir folder_;
  std::vector<std::string> languages_{"English"};
};

}  // namespace vx
