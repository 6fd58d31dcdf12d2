/*
 * Writes the advert setup as JSON text: for the banner, the interstitial and the rewarded advert,
 * a list of units in order of priority. The unit ids come from the settings, so none stands in the
 * code.
 */
#include "services/ads/AndroidReleaseConfigCreator.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace vx {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kBannerValid = 30;

/// `unit` names the id in the settings.
Json Unit(const char* network, const std::string& unit) {
  // For "maxinter" the id is read from "adverts.units.maxinter".
  return {{"type", network}, {"id", Platform::Get().settings().GetString("adverts.units." + unit)}};
}

Json BannerUnit(const char* network, const std::string& unit, std::optional<double> bid = std::nullopt) {
  Json entry = Unit(network, unit);
  entry["valid"] = kBannerValid;
  // Without a bid the key is left out altogether, as for the first banner unit.
  if (bid) entry["bid"] = *bid;
  return entry;
}

// The vector becomes a JSON array in the same order, so the order in the calls below is the order
// of priority.
Json ByPriority(const std::vector<Json>& units) { return {{"type", "priority"}, {"ad", units}}; }

}  // namespace

std::string AndroidReleaseConfigCreator::CreateLocalConfig() {
  Log::Info("Release Config Take Affect");
  Json config;
  config["ad"]["banner"] = ByPriority({BannerUnit("maxwrap", "maxbanner"), BannerUnit("google", "admobbanner1", 0.6),
                                       BannerUnit("google", "admobbanner2", 0.3)});
  config["ad"]["inter"] = ByPriority({Unit("max", "maxinter")});
  config["ad"]["_rewarded"] = ByPriority({Unit("max", "maxreward"), Unit("google", "admobreward")});
  std::string text = config.dump();
  Log::Info("{}", text);
  return text;
}

}  // namespace vx
