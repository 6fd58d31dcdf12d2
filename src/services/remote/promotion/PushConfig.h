// What to cross-promote ("push"), as the content server describes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/Sprite.h"

namespace vx {

struct PushItem {
  std::string packageName;  ///< also names its pack and its preference key
  float assetSize = 0;      ///< of the pack, in bytes
  bool PushMode_Install = false;
};

struct PanelSetting {
  Vec2 PanelSize{};
  Vec2 CellSize{};
  Vec2 CellSpacing{};
};

struct PushConfig {
  /// Entries that are unsafe or repeated are left out.
  static std::optional<PushConfig> Parse(const std::string& text);

  std::vector<PushItem> PushList;
  PanelSetting panelSetting;
  int minPushCount = 0;
  bool PushMode_random = false;
  bool PushMode_Install = false;  ///< promote installed apps too
};

/// What a promoted app's cell shows. Its pack is the label on one line, followed by the bytes of a WebP picture.
struct PushAsset {
  static std::optional<PushAsset> Parse(const std::string& package, const std::string& pack);

  std::string label;
  Sprite picture;
};

}  // namespace vx
