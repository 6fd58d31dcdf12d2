// The colours of the kit, and what differs between the two looks.
#pragma once

#include <string>

#include "engine/Color.h"

namespace vx {

/// The colour families in which slabs, tiles and ribbons are drawn.
enum class Tint { Green, Orange, Blue, Violet, Red, Cream, Grey };

const char* NameOf(Tint tint);
/// The darker edge of a tint, in which its white labels are outlined.
Color LipOf(Tint tint);

/// Text on cream.
inline constexpr Color kInk = Color::Hex(0x5a3214);

struct Theme {
  /// 0 is the wooden desk; any other id the night sky.
  static const Theme& Of(int id);

  /// The resource path of one of its own pictures.
  std::string Art(const std::string& name) const { return "theme" + std::to_string(id) + "/" + name; }

  int id;
  const char* sceneSuffix;
  Tint accent;  ///< of the buttons in the screen's corners
  Tint ribbon;
  Color outline;  ///< of white text straight on the background
  Color well;     ///< of empty slots and of the pills behind counters
};

}  // namespace vx
