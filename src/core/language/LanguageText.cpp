#include "core/language/LanguageText.h"

#include "core/language/LanguageService.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/draw/LineBreaks.h"
#include "engine/ui/Label.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr int kLabelLines = 3;
/// How many characters a break may move to spare a word.
constexpr int kBreakReach = 6;
/// A last line keeps at least so many characters, or it looks stranded.
constexpr int kShortestLastLine = 3;

/// 0 for a language that needs no fixed breaks.
int UsualLineLength(const std::string& language) {
  if (language == "Japanese") return 14;
  if (language == "Thai") return 20;
  return 0;
}

bool BelongsToPrevious(const std::string& character) {
  constexpr std::string_view kThaiSaraAm = "\u0E33";  // a letter to Unicode, but its ring sits on the one before
  return strings::IsCombiningMark(character) || character == kThaiSaraAm;
}

/// The allowed place nearest to `place` and after `earliest`, best after a blank, which in Thai ends a phrase; the end
/// of the text when the last line would be too short. Failing that, the next place between two whole letters.
int LineStartNear(int place, int earliest, const std::vector<std::string>& characters,
                  const std::vector<bool>& allowed) {
  const int length = static_cast<int>(characters.size());
  const int latest = std::max(earliest + 1, length - kShortestLastLine);
  for (const bool mustEndPhrase : {true, false}) {
    for (int distance = 0; distance <= kBreakReach; ++distance) {
      for (const int near : {place + distance, place - distance}) {
        if (near <= earliest || (near > latest && near != length) || !allowed.at(near)) continue;
        if (!mustEndPhrase || characters[near - 1] == " ") return near;
      }
    }
  }
  while (place < length && BelongsToPrevious(characters[place])) ++place;
  return place;
}

}  // namespace

void LanguageText::OnStarted() {
  Label* label = object().Get<Label>();
  if (label) label->text = GetNstring(LanguageService::GetFromFile(File, Key, label->text), kLabelLines);
}

std::string LanguageText::GetNstring(const std::string& text, int lines) {
  int lineLength = UsualLineLength(MPlayerPrefs::GetLanguage());
  if (lineLength == 0 || text.find("</color>") != std::string::npos) return text;
  const int length = strings::Length(text);
  if (lineLength * lines < length) lineLength = length / lines + 1;

  const std::vector<std::string> characters = strings::Characters(text);
  const std::vector<bool> allowed = AllowedLineStarts(text, LanguageService::TagOf(MPlayerPrefs::GetLanguage()));
  std::string broken;
  int copied = 0;
  const auto copyUpTo = [&](int end) {
    for (; copied < end; ++copied) broken += characters[copied];
  };
  for (int place = lineLength; place < length; place += lineLength) {
    copyUpTo(characters[place] == "\n" ? place : LineStartNear(place, copied, characters, allowed));
    if (copied < length && characters[copied] != "\n" && !broken.ends_with('\n')) broken += '\n';
  }
  copyUpTo(length);
  return broken;
}

void LanguageText::ShowQuestion(Label& label, const std::string& question) {
  label.text = question;
  label.style.wraps = true;
}

}  // namespace vx
