// What the readers of the game's own JSON files share. The game stores no number beyond the range of an int, so
// such a number is damage, and reading it into an int would be undefined.
#pragma once

#include <nlohmann/json.hpp>

#include <limits>

namespace vx::stored_json {

/// Whether `json` holds, at any depth, a number that no int can take.
template <class Json>
bool HasNumberBeyondInt(const Json& json) {
  using Limits = std::numeric_limits<int>;
  if (json.is_number()) {
    const double number = json.template get<double>();
    return !(number >= Limits::min() && number <= Limits::max());
  }
  if (!json.is_structured()) return false;
  for (const auto& member : json) {
    if (HasNumberBeyondInt(member)) return true;
  }
  return false;
}

}  // namespace vx::stored_json
