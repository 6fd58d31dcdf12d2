/*
 * Flattens one or two JSON files into a single map from dotted keys to typed values, which the
 * getters then look up. The packed file is read first, so it fixes the type of each key it holds,
 * and the override file is laid over it. A file that cannot be parsed or holds an unfit value
 * throws StartError out of the constructor, so no half-filled object is left. After that only
 * const lookups touch the map.
 */
#include "platform/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace vx {

using Json = nlohmann::json;

/// Lays one file's values over those read so far.
class Settings::Reader {
 public:
  Reader(Settings& settings, std::string path) : values_(settings.values_), path_(std::move(path)) {}

  void Read() {
    const std::optional<std::string> text = files::Read(path_);
    if (!text) Fail("it cannot be read");
    Json root;
    try {
      root = Json::parse(*text);
    } catch (const Json::parse_error& error) {
      Fail(fmt::format("it is not valid JSON (at byte {})", error.byte));
    } catch (const Json::out_of_range&) {
      Fail("it holds a number that is too large");
    }
    if (!root.is_object()) Fail("it must hold a JSON object");
    ReadGroup("", root);
  }

 private:
  // Indexed by the position of an alternative in Value, so both must keep the same order.
  static constexpr std::array kTypeNames{"an object", "true or false", "a number", "a text", "a list of texts"};

  void ReadGroup(const std::string& prefix, const Json& group) {
    for (const auto& [name, json] : group.items()) {
      const std::string key = prefix + name;
      Value value = ValueOf(key, json);
      // If the packed file has "volume": 1 and the override has "volume": "loud", the indexes are
      // 2 and 3, and the message says that "volume" must be a number.
      if (const auto known = values_.find(key); known != values_.end() && known->second.index() != value.index()) {
        Fail(fmt::format("{} must be {}", Json(key).dump(), kTypeNames[known->second.index()]));
      }
      values_[key] = std::move(value);
      // Members are merged one by one: an override of {"tokens": {"15": "x"}} replaces tokens.15
      // and leaves the other tokens as they were.
      if (json.is_object()) ReadGroup(key + ".", json);
    }
  }

  Value ValueOf(const std::string& key, const Json& json) const {
    if (json.is_object()) return Group{};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    // An empty array passes as an empty list; null, or a list with anything but texts in it, falls
    // through to Fail.
    if (json.is_array() && std::ranges::all_of(json, &Json::is_string)) return json.get<std::vector<std::string>>();
    Fail(fmt::format("{} must be a text, a number, true, false or a list of texts", Json(key).dump()));
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw StartError(fmt::format("Bad settings file {}: {}", path_, reason));
  }

  decltype(Settings::values_)& values_;
  std::string path_;
};

Settings::Settings(const std::string& packedFile, const std::string& overrideFile) {
  if (files::Exists(packedFile)) Reader(*this, packedFile).Read();
  if (!overrideFile.empty()) Reader(*this, overrideFile).Read();
}

template <class T>
T Settings::Get(std::string_view key, const T& fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, const std::string& fallback) const { return Get(key, fallback); }

bool Settings::GetBool(std::string_view key, bool fallback) const { return Get(key, fallback); }

double Settings::GetNumber(std::string_view key, double fallback) const { return Get(key, fallback); }

std::vector<std::string> Settings::GetStrings(std::string_view key, const std::vector<std::string>& fallback) const {
  return Get(key, fallback);
}

}  // namespace vx
