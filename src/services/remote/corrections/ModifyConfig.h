// Level corrections: those that the content server offers, or those applied on this device.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct LevelData {
  std::string left;  ///< the side words
  std::string right;
  std::string word;
  std::string textureID;  ///< the picture's file name on the server, without its ending
};

class WordItem {
 public:
  /// Only these can carry data.
  static constexpr std::array<const char*, 9> kLanguages{"English",    "Spanish", "German", "French", "Italian",
                                                         "Portuguese", "Polish",  "Dutch",  "Swedish"};

  /// Null for any other language.
  const LevelData* GetData(const std::string& language) const;
  void SetData(LevelData data, const std::string& language);
  void SetData(std::string word, std::string left, std::string right, std::string id, const std::string& language) {
    SetData({std::move(left), std::move(right), std::move(word), std::move(id)}, language);
  }

 private:
  std::array<LevelData, kLanguages.size()> data_;
};

struct ModifyItem {
  bool IsContainLanguage(const std::string& language) const;

  int Level = 0;  ///< within its package
  int Package = 0;
  int version = 0;  ///< a higher one replaces a lower one
  std::vector<std::string> ModifyLang{"English"};
  WordItem words;
};

struct ModifyConfig {
  /// Unsafe entries are left out, so every language of an entry has data with a usable picture id.
  static std::optional<ModifyConfig> Parse(const std::string& text);
  std::string ToJson() const;

  /// Null when that level has no correction.
  const ModifyItem* GetModifyItemFromLocal(int package, int level) const;
  const ModifyItem* GetModifyItemFromLocal(const ModifyItem& item) const {
    return GetModifyItemFromLocal(item.Package, item.Level);
  }
  bool isContain(int package, int level) const { return GetModifyItemFromLocal(package, level) != nullptr; }
  bool isContain(const ModifyItem& item) const { return isContain(item.Package, item.Level); }
  /// The new correction goes to the end of the list.
  void Replace(int package, int level, ModifyItem item);

  std::vector<ModifyItem> ModifyList;
  int appVersion = 0;  ///< a version code
};

}  // namespace vx
