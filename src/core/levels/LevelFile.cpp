/*
 * Reads a ciphered XML resource once, on construction, and then serves the fields of its levels by
 * number. Loading deciphers and parses the text and files each element under its number, level n
 * at index n - 1, whatever the order in the resource. Any fault is logged and empties that index,
 * so the object then acts as a file without levels. For a number out of range, the look-up gives a
 * null node, whose children and text pugixml reports as empty.
 */
#include "core/levels/LevelFile.h"

#include <pugixml.hpp>

#include "core/levels/TextJiami.h"
#include "engine/Resources.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace vx {
namespace {

/// 0 for an element that is not a level.
int LevelNumber(std::string_view element) {
  // "Level-12" gives 12, while "Level-x" gives 0, which Has refuses.
  constexpr std::string_view kPrefix = "Level-";
  return element.starts_with(kPrefix) ? strings::ToInt(element.substr(kPrefix.size())).value_or(0) : 0;
}

}  // namespace

struct LevelFile::Document {
  pugi::xml_document xml;
  // Handles into `xml`, valid only as long as that document lives.
  std::vector<pugi::xml_node> levels;

  bool Has(int level) const { return level >= 1 && level <= std::ssize(levels); }
  pugi::xml_node Level(int level) const { return Has(level) ? levels[level - 1] : pugi::xml_node(); }

  /// Returns what is wrong with the resource, if anything.
  const char* Load(const std::string& path) {
    const auto stored = Resources::Get().LoadText(path);
    if (!stored) return "it is missing";
    const auto text = TextJiami::Decrypt(*stored);
    if (!text) return "it cannot be deciphered";
    const pugi::xml_parse_result parsed = xml.load_buffer(text->data(), text->size());
    if (!parsed) return parsed.description();

    const auto elements = xml.document_element().children();
    // Sized by the number of elements, so a gap shows as a number beyond the end: of levels 1, 2
    // and 4, the 4 does not fit three places. A repeated number finds its place taken. If neither
    // happens, every place is filled.
    levels.resize(std::distance(elements.begin(), elements.end()));
    for (const pugi::xml_node element : elements) {
      const int level = LevelNumber(element.name());
      if (!Has(level) || Level(level)) return "its levels are not numbered from 1 without a gap";
      levels[level - 1] = element;
    }
    return nullptr;
  }
};

LevelFile::LevelFile(std::string path) : path_(std::move(path)), document_(std::make_unique<Document>()) {
  if (const char* fault = document_->Load(path_)) {
    Log::Error("Level file {}: {}", path_, fault);
    // Loading may have stopped halfway, with some places filled and others null.
    document_->levels.clear();
  }
}

// Defined here because deleting the Document needs its complete type.
LevelFile::~LevelFile() = default;

int LevelFile::Count() const { return static_cast<int>(document_->levels.size()); }

// All or nothing: one missing child gives no fields at all, but a child that is present and empty
// gives "".
std::optional<LevelFields> LevelFile::Read(int level, Names children) const {
  LevelFields fields;
  fields.reserve(children.size());
  for (const char* name : children) {
    const pugi::xml_node child = document_->Level(level).child(name);
    if (!child) {
      Log::Error("Level file {}: there is no {} for level {}", path_, name, level);
      return std::nullopt;
    }
    fields.emplace_back(child.text().get());
  }
  return fields;
}

// The table has either Count() rows or none, since a single incomplete level discards it.
std::vector<LevelFields> LevelFile::ReadAll(Names children) const {
  std::vector<LevelFields> table;
  for (int level = 1; level <= Count(); ++level) {
    auto fields = Read(level, children);
    if (!fields) return {};
    table.push_back(std::move(*fields));
  }
  return table;
}

// A missing level or child gives "" and is not logged.
std::string LevelFile::ReadOptional(int level, const char* child) const {
  return document_->Level(level).child(child).text().get();
}

}  // namespace vx
