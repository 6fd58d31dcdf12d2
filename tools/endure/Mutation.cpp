/*
 * Damages text either blindly, byte by byte, or value by value with its syntax kept. The second
 * way tries JSON, then XML, then a tab-separated table, and falls back on bytes for what is not
 * valid UTF-8. Its three formats share MutatedText for their strings, and all choices come from
 * the trial's generator.
 */
#include "endure/Mutation.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <array>
#include <sstream>

#include "platform/Strings.h"

namespace vx {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array kOddTexts{"",   " ",          "-",    "\t",          "A",    "A  B ",
                               "-1", "2147483647", "../x", "<size=9999>", "{0}{", "é日😀"};
// Each must be valid JSON, because Mutate parses it with exceptions on. Two are the limits of a
// 32-bit integer, and 1e30 exceeds even a 64-bit one.
constexpr std::array kOddJson{"null", "true", "-1", "0", "1", "99", "2147483647", "-2147483648", "1e30", "[]", "{}"};

std::string MutatedText(const std::string& text, Trial& trial) {
  // Empty text ends here, so the cases below have at least one character to work on.
  if (text.empty() || trial.Chance(50)) return trial.Pick(kOddTexts);
  std::vector<std::string> characters = strings::Characters(text);
  switch (trial.random().Int(0, 4)) {
    // Five characters become two, and a single one becomes none.
    case 0: characters.resize(characters.size() / 2); break;
    case 1: characters.front() = trial.Pick(kOddTexts); break;
    case 2: trial.random().Shuffle(characters); break;
    default: return text + text + text + text;
  }
  return strings::Join(characters);
}

// Either changes this value or passes the chance on to its members, so a changed list or object is
// not searched further. One time in five a string, boolean or filled structure falls through to
// the last branch, which may change its type; numbers, nulls and empty structures go there at
// once.
void Mutate(Json& value, int oneIn, Trial& trial) {
  if (trial.random().Int(0, oneIn) > 0) {
    if (!value.is_structured()) return;
    for (Json& member : value) Mutate(member, oneIn, trial);
  } else if (value.is_string() && trial.Chance(80)) {
    value = MutatedText(value, trial);
  } else if (value.is_boolean() && trial.Chance(80)) {
    value = !value.get<bool>();
  } else if (value.is_structured() && !value.empty() && trial.Chance(80)) {
    value.erase(value.begin());
  } else {
    value = Json::parse(trial.Pick(kOddJson));
  }
}

std::string MutatedXml(pugi::xml_document& xml, int oneIn, Trial& trial) {
  // Tags and attributes are left as they are.
  for (const pugi::xpath_node& found : xml.select_nodes("//text()")) {
    pugi::xml_node text = found.node();
    if (trial.random().Int(0, oneIn) == 0) text.set_value(MutatedText(text.value(), trial).c_str());
  }
  std::ostringstream out;
  xml.save(out);
  return out.str();
}

std::string MutatedTable(const std::string& text, int oneIn, Trial& trial) {
  // Line breaks do not split cells: the last cell of a row and the first of the next are one, so a
  // change there can merge rows.
  std::vector<std::string> cells = strings::Split(text, '\t');
  for (std::string& cell : cells) {
    if (trial.random().Int(0, oneIn) == 0) cell = MutatedText(cell, trial);
  }
  return strings::Join(cells, "\t");
}

}  // namespace

std::string WithBytesMutated(std::string bytes, Trial& trial) {
  Random& random = trial.random();
  for (int changes = random.Int(1, 5); changes > 0 && !bytes.empty(); --changes) {
    const int at = random.Int(0, static_cast<int>(bytes.size()));
    const int length = random.Int(1, 40);
    switch (random.Int(0, 5)) {
      case 0: bytes.erase(at, length); break;
      case 1: bytes.insert(at, bytes.substr(at, length)); break;
      // A cut at 0 empties the file, which also ends the loop.
      case 2: bytes.resize(at); break;
      default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.Int(0, 8)));
    }
  }
  return bytes;
}

std::string WithValuesMutated(const std::string& text, int oneIn, Trial& trial) {
  // A bare number is valid JSON too, but has no members to change, so it goes on to the other
  // formats. The outermost list or object is itself never replaced.
  if (Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false); json.is_structured()) {
    for (Json& member : json) Mutate(member, oneIn, trial);
    return json.dump();
  }
  pugi::xml_document xml;
  if (xml.load_string(text.c_str())) return MutatedXml(xml, oneIn, trial);
  return strings::IsValidUtf8(text) ? MutatedTable(text, oneIn, trial) : WithBytesMutated(text, trial);
}

}  // namespace vx
