// The interface texts of the current language, from the resources under Localization/.
#pragma once

#include <string>
#include <vector>

namespace vx {

class LanguageService {
 public:
  /// Replaces all texts by those of the current language, whose rules then break the labels' lines. Until then,
  /// look-ups see the previous one.
  static void ReadJsonFiles();
  /// The BCP 47 tag of one of the game's languages ("Thai" is "th"), by which text is broken into lines.
  static std::string TagOf(const std::string& language);

  /// The resources read, in order.
  static const std::vector<std::string>& Files();

  /// From the first resource that has the key. A missing key is logged and gives "".
  static std::string GetStringByKey(const std::string& key);
  /// A missing file or key is logged and gives the fallback.
  static std::string GetFromFile(const std::string& file, const std::string& key, const std::string& fallback);
};

}  // namespace vx
