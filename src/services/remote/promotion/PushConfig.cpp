/*
 * Turns the two kinds of text behind the promotion panel, its configuration and each app's pack,
 * into checked values, or into nothing when they cannot be used. PushConfig::Parse gives the
 * shared JSON parser ReadConfig, which builds the app list and the panel sizes through the smaller
 * readers. PushAsset::Parse needs no JSON and splits a pack by hand.
 */
#include "services/remote/promotion/PushConfig.h"

#include <algorithm>
#include <set>

#include "platform/Strings.h"
#include "services/remote/ServerJson.h"

namespace vx {
namespace {

using namespace server_json;

constexpr std::size_t kMostApps = 30;
constexpr float kLongestSide = 1080;

// The id becomes a file name, a preference key and the end of a download address, so it is checked
// before the entry leaves here.
PushItem ReadItem(const Json& json) {
  PushItem item;
  Read(json, "packageName", item.packageName);
  Read(json, "assetSize", item.assetSize);
  Read(json, "PushMode_Install", item.PushMode_Install);
  Require(ContentServer::IsPackageId(item.packageName), "bad package id", item.packageName);
  return item;
}

// Each side is limited by itself: 5000 becomes 1080 and -20 becomes 0.
Vec2 ReadSize(const Json& json, const char* width, const char* height) {
  Vec2 size{};
  Read(json, width, size.x);
  Read(json, height, size.y);
  return {std::clamp(size.x, 0.0f, kLongestSide), std::clamp(size.y, 0.0f, kLongestSide)};
}

PushConfig ReadConfig(const Json& json) {
  PushConfig config;
  std::set<std::string> listed;
  for (const PushItem& item : ReadList(json, "PushList", kMostApps, ReadItem)) {
    // Of two entries with one id the first stays. PushManager::InstallCheck subtracts a set's size
    // from this list's, which needs distinct ids.
    if (listed.insert(item.packageName).second) config.PushList.push_back(item);
  }
  const Json& panel = Member(json, "PanelSetting");
  config.panelSetting = {ReadSize(panel, "PanelWidth", "PanelHeight"), ReadSize(panel, "ItemWidth", "ItemHeight"),
                         ReadSize(panel, "SpacingWidth", "SpaceHeight")};
  Read(json, "minPushCount", config.minPushCount);
  Read(json, "PushMode_random", config.PushMode_random);
  Read(json, "PushMode_Install", config.PushMode_Install);
  return config;
}

}  // namespace

std::optional<PushConfig> PushConfig::Parse(const std::string& text) {
  return server_json::Parse(text, "PushConfig", ReadConfig);
}

std::optional<PushAsset> PushAsset::Parse(const std::string& package, const std::string& pack) {
  // Only the first line break separates; the picture's bytes may hold more of them.
  const std::size_t lineEnd = pack.find('\n');
  if (lineEnd != std::string::npos) {
    const std::string label(strings::Trimmed(std::string_view(pack).substr(0, lineEnd)));
    const std::string webp = pack.substr(lineEnd + 1);
    if (ContentServer::IsPlainText(label) && ContentServer::IsPicture(webp)) return PushAsset{label, {package, webp}};
  }
  Log::Warning("Unreadable pack of {}", package);
  return std::nullopt;
}

}  // namespace vx
