/*
 * Loads one language's tables of keys and texts, compares them with the English ones and turns
 * them into JSON. The constructor fills one map for all tables, so a key has to be unique in the
 * whole language, and each entry remembers its table and place. CheckAgainst uses these to report
 * differences, and PackAs sorts the entries back into their tables.
 */
#include "pack/UiTexts.h"

#include <nlohmann/json.hpp>

#include <set>

#include "platform/Files.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr std::string_view kTableEnding = ".txt";

// A set, so translations may reorder or repeat placeholders. Only {0} to {9} are seen.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (char digit = '0'; digit <= '9'; ++digit) {
    if (const std::string mark{'{', digit, '}'}; text.find(mark) != std::string::npos) found.insert(mark);
  }
  return found;
}

}  // namespace

UiTexts::UiTexts(Content& content, const std::string& language) : folder_("texts/" + language) {
  for (const std::string& file : files::List(content.PathOf(folder_))) {
    if (!file.ends_with(kTableEnding)) continue;
    const std::string table = file.substr(0, file.size() - kTableEnding.size());
    content.ForEachLine(folder_ + "/" + file, [&](const ContentLine& line) {
      const std::size_t sign = line.text.find('=');
      // A missing sign gives npos, which the second test catches along with an empty text. Any
      // later equals sign belongs to the text.
      if (sign == 0 || sign >= line.text.size() - 1) throw Refusal("expected: key = text");
      const std::string key(strings::Trimmed(line.text.substr(0, sign)));
      const std::string text = strings::Replaced(strings::Trimmed(line.text.substr(sign + 1)), "\\n", "\n");
      content.CheckGlyphs(text);
      if (const auto [first, isNew] = entries_.emplace(key, Entry{table, text, line.place}); !isNew) {
        throw Refusal("the key \"{}\" is repeated from {}", key, first->second.place);
      }
    });
  }
}

const std::string* UiTexts::Find(const std::string& key) const {
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? nullptr : &entry->second.text;
}

void UiTexts::CheckAgainst(const UiTexts& english, Content& content) const {
  // Goes through the English keys only, so a key that exists just in this language is not
  // reported.
  for (const auto& [key, model] : english.entries_) {
    const auto own = entries_.find(key);
    if (own == entries_.end() || own->second.table != model.table) {
      content.Refuse(model.place,
                     fmt::format("the key \"{}\" is missing from {}/{}{}", key, folder_, model.table, kTableEnding));
    } else if (Placeholders(own->second.text) != Placeholders(model.text)) {
      content.Refuse(own->second.place, fmt::format("the placeholders differ from the English \"{}\"", model.text));
    }
  }
}

PackedFiles UiTexts::PackAs(const std::string& language) const {
  std::map<std::string, nlohmann::json> tables;
  // A json value starts as null and turns into an object at its first key.
  for (const auto& [key, entry] : entries_) tables[entry.table][key] = entry.text;

  PackedFiles files;
  for (const auto& [name, table] : tables)
    files[fmt::format("Localization/{}/{}.json", language, name)] = table.dump(2);
  return files;
}

}  // namespace vx
