#include "core/language/LanguageText.h"

#include "core/language/LanguageService.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/ui/Label.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr int kLabelLines = 3;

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

  std::string broken;
  int count = 0;
  for (const std::string& character : strings::Characters(text)) {
    if (count >= lineLength && !BelongsToPrevious(character)) {
      count = 0;
      if (character != "\n") broken += '\n';
    }
    broken += character;
    ++count;
  }
  return broken;
}

}  // namespace vx
