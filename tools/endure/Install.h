// The game on one phone: how it is started there, and the preferences that it finds at its first start.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "app/Options.h"
#include "platform/PreferenceStore.h"

namespace vx {

class Trial;

struct Install {
  Options options;
  std::string systemLanguage = "English";
  std::map<std::string, PreferenceStore::Value> presets;
  nlohmann::json settings = nlohmann::json::object();
  std::string servedFolder;  ///< what the content server holds; empty for no server

  /// A phone whose outside services all work, with nothing preset.
  static Install Plain(const Trial& trial);
  /// Anything from a first start to a player at the last level, in any language, theme and experiment group.
  static Install Drawn(Trial& trial);
};

}  // namespace vx
