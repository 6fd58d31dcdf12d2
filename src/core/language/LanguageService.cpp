/*
 * Loads the JSON resources of the current language into two tables, one for each file and one
 * merged from all, and answers look-ups from them. Nothing here listens for a change of language,
 * so ReadJsonFiles has to be called again after one. Texts are kept as read and shaped for Arabic
 * only when they are looked up.
 */
#include "core/language/LanguageService.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

#include "core/language/ArabicText.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "platform/Log.h"
#include "platform/RunLocal.h"

namespace vx {
namespace {

using TextTable = std::unordered_map<std::string, std::string>;

struct Tables {
  std::vector<std::string> Files;
  std::unordered_map<std::string, TextTable> StringsByFile;
  TextTable Strings;
};

RunLocal<Tables> tables;

void Add(const TextResource& resource) {
  // Listed before it is parsed, so a malformed file still appears in Files(), with an empty table
  // of its own. GetFromFile then reports a missing key, not a missing file.
  tables->Files.push_back(resource.name);
  TextTable& own = tables->StringsByFile[resource.name];
  // A syntax error gives a discarded value instead of an exception. That is no object either, so
  // the one test below covers both cases.
  const auto root = nlohmann::json::parse(resource.text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    Log::Warning("Localization file {} is not a JSON object", resource.name);
    return;
  }
  for (const auto& [key, value] : root.items()) {
    // Other values are kept as their JSON text: the number 5 becomes "5".
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    own[key] = text;
    // `emplace` does not overwrite, so the first file with a key wins in the merged table, while
    // the file's own table already holds its own text.
    if (!tables->Strings.emplace(key, text).second) Log::Warning("Duplicate string : {} : {}", resource.name, key);
  }
}

std::string ForDisplay(const std::string& text) { return IsArabic() ? ShapeArabic(text) : text; }

}  // namespace

void LanguageService::ReadJsonFiles() {
  tables = Tables();
  const std::string language = MPlayerPrefs::GetLanguage();
  Label::language = TagOf(language);
  for (const TextResource& resource : Resources::Get().LoadTexts("Localization/" + language)) Add(resource);
  // Logged only if no resource was found at all; malformed ones have been listed and do not count
  // as missing.
  if (Files().empty()) Log::Error("Localization Files Not Found : {}", language);
}

std::string LanguageService::TagOf(const std::string& language) {
  static const std::unordered_map<std::string, std::string> kTags{
      {"English", "en"}, {"Spanish", "es"},  {"Portuguese", "pt"}, {"German", "de"}, {"French", "fr"},
      {"Italian", "it"}, {"Dutch", "nl"},    {"Russian", "ru"},    {"Polish", "pl"}, {"Swedish", "sv"},
      {"Czech", "cs"},   {"Japanese", "ja"}, {"Hungarian", "hu"},  {"Korean", "ko"}, {"Norwegian", "nb"},
      {"Thai", "th"},    {"Finnish", "fi"},  {"Danish", "da"},     {"Hindi", "hi"},  {"Arabic", "ar"}};
  const auto tag = kTags.find(language);
  // A name that is not in the table is treated as English.
  return tag == kTags.end() ? "en" : tag->second;
}

const std::vector<std::string>& LanguageService::Files() { return tables->Files; }

std::string LanguageService::GetStringByKey(const std::string& key) {
  if (tables->Strings.contains(key)) return ForDisplay(tables->Strings.at(key));
  Log::Warning("Localization Key Not Found {} : {} ", MPlayerPrefs::GetLanguage(), key);
  return "";
}

std::string LanguageService::GetFromFile(const std::string& file, const std::string& key, const std::string& fallback) {
  if (!tables->StringsByFile.contains(file)) {
    Log::Warning("Localization File Not Found : {}", file);
    return fallback;
  }
  const TextTable& own = tables->StringsByFile.at(file);
  if (own.contains(key)) return ForDisplay(own.at(key));
  Log::Warning("Localization Key Not Found : {}", key);
  return fallback;
}

}  // namespace vx
