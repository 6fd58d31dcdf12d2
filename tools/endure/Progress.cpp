/*
 * Reads what the player has gained from the preference store into a sorted map, and turns such a
 * map into text. One list of level keys, each a language joined to a counter's suffix, serves both
 * the test of a key and the reading of the counters, so the two agree on what counts as a level.
 */
#include "endure/Progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/GameData.h"
#include "core/state/PlayerKeyManager.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace vx {
namespace {

const std::vector<std::string>& LevelKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (const std::string language : GameData::language) {
      for (const char* counter : {PlayerKeyManager::LEVEL, "_PicLevel", "_PhraseLevel", "_EmojiLevel"}) {
        all.push_back(language + counter);
      }
    }
    return all;
  }();
  return keys;
}

}  // namespace

bool CountsLevels(const std::string& key) { return std::ranges::count(LevelKeys(), key) > 0; }

Progress CurrentProgress() {
  const PreferenceStore& prefs = Platform::Get().prefs();
  Progress progress;
  for (const char* key : {PlayerKeyManager::coin, PlayerKeyManager::adFree}) progress[key] = prefs.GetInt(key);
  // A counter at 1 or below is left out, while the two keys above are entered even at 0.
  for (const std::string& key : LevelKeys()) {
    if (const int level = prefs.GetInt(key); level > 1) progress[key] = level;
  }
  return progress;
}

std::string TextOf(const Progress& progress) {
  std::string text;
  for (const auto& [key, value] : progress) text += fmt::format("{}={}; ", key, value);
  return text;
}

}  // namespace vx
