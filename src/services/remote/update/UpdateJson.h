// The content server's notice of a newer version or a successor app.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vx {

struct UpdateItem {
  bool Matches(const std::string& country, const std::string& versionCode) const;

  int RemindTimes = 0;        ///< how often the prompt may show in all
  std::string Country;        ///< codes between commas; empty for every country
  std::string RemindVersion;  ///< version codes between commas
};

struct Update {
  std::vector<UpdateItem> Type;
  std::string NewAppID;  ///< the game's own package id for a plain update
};

struct UpdateJson {
  /// Holds no update when the text is unreadable or names an unsafe id.
  explicit UpdateJson(const std::string& text = "");

  std::optional<Update> update;
};

}  // namespace vx
