// Text widths from a table per font ("FontSize/" + its name), so that word boxes get their size without laying text
// out.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "platform/RunLocal.h"

namespace vx {

class TextFontSize : public Component {
 public:
  /// From one character to its width at `kTableFontSize`.
  using Widths = std::map<std::string, float>;
  static constexpr float kTableFontSize = 60;

  static float GetSentenceSize(const std::string& sentence, const std::string& fontName);
  /// A character that the table lacks is logged and gets an average width.
  static float GetAlphaSize(const std::string& alpha, const std::string& fontName);
  /// Reads the font's table on first use. A font without one gets an empty table.
  static const Widths& GetFontSize(const std::string& fontName);
  /// Writes a table into the data folder, under the font's name.
  static void SaveFontSize(const Widths& widths, const std::string& fontName);

  /// Measures the capitals with the label on its object, and saves them as a table.
  void StartCheckSize() { StartRoutine(&TextFontSize::EachSize); }

 private:
  static inline RunLocal<std::map<std::string, Widths>> AlphabetSize;

  Routine EachSize();

  Widths measured_;
};

}  // namespace vx
