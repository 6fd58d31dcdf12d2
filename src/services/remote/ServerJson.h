// Reads records from the content server's JSON. An absent field keeps its default; one of another type throws.
#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "services/remote/ContentServer.h"

namespace vx::server_json {

using Json = nlohmann::json;

/// Throws unless `holds`.
inline void Require(bool holds, std::string_view what, std::string_view value = "") {
  if (!holds) throw std::runtime_error(fmt::format("{} {}", what, ContentServer::Loggable(value)));
}

/// Null when it is absent.
inline const Json& Member(const Json& record, const char* key) {
  static const Json kAbsent;
  Require(record.is_object() || record.is_null(), "no record around", key);
  const auto found = record.find(key);
  return found == record.end() ? kAbsent : *found;
}

template <class T>
void Read(const Json& record, const char* key, T& field) {
  const Json& value = Member(record, key);
  if (value.is_null()) return;
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
    Require(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max(), "bad number", key);
  }
  value.get_to(field);
}

/// The list must be there. An entry that `read` refuses is logged and skipped, and so is all after the first `limit`.
template <class Entry>
std::vector<Entry> ReadList(const Json& record, const char* key, std::size_t limit, Entry (*read)(const Json&)) {
  const Json& list = Member(record, key);
  Require(list.is_array(), "no list", key);
  if (list.size() > limit) Log::Warning("Skipped all but the first {} entries of {}", limit, key);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < std::min(list.size(), limit); ++i) {
    try {
      entries.push_back(read(list[i]));
    } catch (const std::exception& failure) {
      Log::Warning("Skipped an entry of {}: {}", key, failure.what());
    }
  }
  return entries;
}

/// Nothing for an empty text, and for one that is not such a record (logged).
template <class Record>
std::optional<Record> Parse(const std::string& text, const char* name, Record (*read)(const Json&)) {
  if (text.empty()) return std::nullopt;
  try {
    return read(Json::parse(text));
  } catch (const std::exception& failure) {
    Log::Warning("Unreadable {}: {}", name, ContentServer::Loggable(failure.what()));
    return std::nullopt;
  }
}

}  // namespace vx::server_json
