// What a player would hate to lose.
#pragma once

#include <map>
#include <string>

namespace vx {

/// By preference key: the coins, the removal of adverts, and every level counter that has left its start.
using Progress = std::map<std::string, int>;

bool CountsLevels(const std::string& key);
/// Of the running game.
Progress CurrentProgress();
std::string TextOf(const Progress& progress);

}  // namespace vx
