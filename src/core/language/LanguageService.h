// The interface texts of the current language, from the resources under Localization/.
#pragma once

#include <string>
#include <vector>

namespace vx {

class LanguageService {
 public:
  /// Replaces all texts by those of the current language. Until then, look-ups see the previous one.
  static void ReadJsonFiles();
  /// The resources read, in order.
  static const std::vector<std::string>& Files();

  /// From the first resource that has the key. A missing key is logged and gives "".
  static std::string GetStringByKey(const std::string& key);
  /// A missing file or key is logged and gives the fallback.
  static std::string GetFromFile(const std::string& file, const std::string& key, const std::string& fallback);
};

}  // namespace vx
