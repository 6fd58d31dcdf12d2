// Gives its object's label the text of a key in one localisation file. The label's own text is the fallback.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

class Label;

class LanguageText : public Component {
 public:
  LanguageText(std::string file, std::string key) : File(std::move(file)), Key(std::move(key)) {}

  std::string File;
  std::string Key;

  /// Breaks Japanese and Thai, which have no blanks to wrap at, into at most `lines` lines. A break that would split
  /// a Thai word or strand a punctuation mark moves aside. Other languages and coloured text come back unchanged.
  static std::string GetNstring(const std::string& text, int lines);
  /// Shows a question, wrapped unless it is broken already: such lines shrink to fit, or they would leave stubs.
  static void ShowQuestion(Label& label, const std::string& question);

 private:
  void OnStarted() override;
};

}  // namespace vx
