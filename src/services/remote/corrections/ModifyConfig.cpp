#include "services/remote/corrections/ModifyConfig.h"

#include <algorithm>

#include "core/levels/WordFile.h"
#include "services/remote/ServerJson.h"

namespace vx {
namespace {

using namespace server_json;

constexpr std::size_t kMostCorrections = 1000;
constexpr int kHighestNumber = 9999;

constexpr std::pair<const char*, std::string LevelData::*> kLevelFields[]{{"left", &LevelData::left},
                                                                          {"right", &LevelData::right},
                                                                          {"word", &LevelData::word},
                                                                          {"textureID", &LevelData::textureID}};

std::size_t PlaceOf(const std::string& language) {
  return std::ranges::find(WordItem::kLanguages, language) - WordItem::kLanguages.begin();
}

void CheckLanguage(const ModifyItem& item, const std::string& language) {
  const LevelData* data = item.words.GetData(language);
  Require(data && std::ranges::count(item.ModifyLang, language) == 1, "bad language", language);
  Require(ContentServer::IsPictureId(data->textureID), "bad picture id", data->textureID);
  Require(!data->word.empty(), "no word in", language);
  for (const std::string& text : {data->word, data->left, data->right}) {
    Require(ContentServer::IsPlainText(text), "bad word", text);
  }
}

ModifyItem ReadItem(const Json& json) {
  ModifyItem item;
  Read(json, "Level", item.Level);
  Read(json, "Package", item.Package);
  Read(json, "version", item.version);
  Read(json, "ModifyLang", item.ModifyLang);
  for (const char* language : WordItem::kLanguages) {
    LevelData data;
    for (const auto& [key, field] : kLevelFields) Read(Member(Member(json, "WordItem"), language), key, data.*field);
    item.words.SetData(std::move(data), language);
  }
  for (const int number : {item.Level, item.Package}) {
    Require(number >= 1 && number <= kHighestNumber, "bad level or package", std::to_string(number));
  }
  for (const std::string& language : item.ModifyLang) CheckLanguage(item, language);
  return item;
}

ModifyConfig ReadConfig(const Json& json) {
  ModifyConfig config{ReadList(json, "ModifyList", kMostCorrections, ReadItem)};
  Read(json, "appVersion", config.appVersion);
  return config;
}

}  // namespace

const LevelData* WordItem::GetData(const std::string& language) const {
  const std::size_t place = PlaceOf(language);
  return place < data_.size() ? &data_[place] : nullptr;
}

void WordItem::SetData(LevelData data, const std::string& language) {
  if (const std::size_t place = PlaceOf(language); place < data_.size()) data_[place] = std::move(data);
}

bool ModifyItem::IsContainLanguage(const std::string& language) const {
  return std::ranges::count(ModifyLang, language) > 0;
}

std::optional<ModifyConfig> ModifyConfig::Parse(const std::string& text) {
  return server_json::Parse(text, "level corrections", ReadConfig);
}

std::string ModifyConfig::ToJson() const {
  using Ordered = nlohmann::ordered_json;
  Ordered list = Ordered::array();
  for (const ModifyItem& item : ModifyList) {
    Ordered entry{{"Level", item.Level}, {"Package", item.Package}, {"version", item.version}};
    entry["ModifyLang"] = item.ModifyLang;
    for (const char* language : WordItem::kLanguages) {
      for (const auto& [key, field] : kLevelFields)
        entry["WordItem"][language][key] = item.words.GetData(language)->*field;
    }
    list.push_back(std::move(entry));
  }
  return Ordered{{"ModifyList", list}, {"appVersion", appVersion}}.dump(4);
}

const ModifyItem* ModifyConfig::GetModifyItemFromLocal(int package, int level) const {
  const auto matches = [=](const ModifyItem& item) { return item.Package == package && item.Level == level; };
  // Where it stands in a list that corrects every level.
  const int place = (package - 1) * WordFile::kLevelsPerPackage + level;
  if (place >= 0 && place < std::ssize(ModifyList) && matches(ModifyList[place])) return &ModifyList[place];
  const auto found = std::ranges::find_if(ModifyList, matches);
  return found == ModifyList.end() ? nullptr : &*found;
}

void ModifyConfig::Replace(int package, int level, ModifyItem item) {
  std::erase_if(ModifyList, [=](const ModifyItem& old) { return old.Package == package && old.Level == level; });
  ModifyList.push_back(std::move(item));
}

}  // namespace vx
