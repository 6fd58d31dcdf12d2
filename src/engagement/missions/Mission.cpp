#include "engagement/missions/Mission.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/saves/StoredJson.h"
#include "platform/Files.h"

namespace vx {
namespace {

using Json = nlohmann::ordered_json;
using Place = Json::json_pointer;

/// Calls `visit` with each stored field and its place in the file, in the file's order.
void ForEachField(auto& mission, auto visit) {
  visit(Place("/mission_name"), mission.mission_name);
  for (const auto& [language, text] : Explain::kFields) visit(Place("/explain") / language, mission.explain.*text);
  visit(Place("/type"), mission.type);
  visit(Place("/level"), mission.level);
  visit(Place("/reward"), mission.reward);
  visit(Place("/target_progress"), mission.target_progress);
  visit(Place("/now_progress"), mission.now_progress);
  visit(Place("/isComplete"), mission.isComplete);
  visit(Place("/isDone"), mission.isDone);
}

}  // namespace

std::optional<Mission> Mission::Parse(const std::string& json) {
  Mission mission;
  try {
    const Json stored = Json::parse(json);
    if (!stored.is_object() || stored_json::HasNumberBeyondInt(stored)) return std::nullopt;
    ForEachField(mission, [&](const Place& place, auto& field) {
      if (stored.contains(place)) stored[place].get_to(field);
    });
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  if (mission.level < 1 || mission.level > kTiers || mission.target_progress < 1) return std::nullopt;
  // Play never takes the progress past its target, so a damaged count would only wrap round when counted on.
  mission.now_progress = std::clamp(mission.now_progress, 0, mission.target_progress);
  return mission;
}

void Mission::Save(const Mission& instance, const std::string& path) {
  Json stored;
  ForEachField(instance, [&](const Place& place, const auto& field) { stored[place] = field; });
  files::Write(path, stored.dump(4));
}

void Mission::AddProgress(int count) { now_progress = std::min(now_progress + count, target_progress); }

}  // namespace vx
