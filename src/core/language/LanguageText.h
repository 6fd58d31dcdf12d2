// Gives its object's label the text of a key in one localisation file. The label's own text is the fallback.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

class LanguageText : public Component {
 public:
  LanguageText(std::string file, std::string key) : File(std::move(file)), Key(std::move(key)) {}

  std::string File;
  std::string Key;

  /// Breaks Japanese and Thai, which have no blanks to wrap at, into at most `lines` lines. Other languages and
  /// coloured text come back unchanged.
  static std::string GetNstring(const std::string& text, int lines);

 private:
  void OnStarted() override;
};

}  // namespace vx
