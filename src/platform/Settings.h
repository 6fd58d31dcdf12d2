// The addresses, ids and tokens that are packed with the game in settings.json.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx {

/// A value inside a nested object has a dotted key, such as "tokens.15". A key that is absent or holds another type
/// reads as the fallback. Any thread may read.
class Settings {
 public:
  /// A missing `packedFile` counts as empty. `overrideFile`, unless it is "", replaces single keys. Throws StartError.
  Settings(const std::string& packedFile, const std::string& overrideFile);

  std::string GetString(std::string_view key, const std::string& fallback = "") const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  double GetNumber(std::string_view key, double fallback = 0) const;
  std::vector<std::string> GetStrings(std::string_view key, const std::vector<std::string>& fallback = {}) const;

 private:
  struct Group {};  // a nested object, whose members have keys of their own
  using Value = std::variant<Group, bool, double, std::string, std::vector<std::string>>;
  class Reader;

  template <class T>
  T Get(std::string_view key, const T& fallback) const;

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace vx
