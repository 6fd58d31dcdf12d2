/*
 * Looks up the name and lip colour of a tint in a constant table and picks one of two constant
 * themes, so references to a theme stay valid throughout.
 */
#include "scenes/kit/Theme.h"

#include <array>

namespace vx {
namespace {

struct TintFacts {
  const char* name;
  Color lip;
};

// Indexed by the value of Tint, so the rows must keep the enum's order: Violet is 3 and finds the
// fourth row.
constexpr std::array<TintFacts, 7> kTints{{
    {"green", Color::Hex(0x2a7a1c)},
    {"orange", Color::Hex(0xb85c0a)},
    {"blue", Color::Hex(0x1c57a8)},
    {"violet", Color::Hex(0x4d2ba3)},
    {"red", Color::Hex(0xa32620)},
    {"cream", Color::Hex(0xc99b55)},
    {"grey", Color::Hex(0x62657a)},
}};

constexpr Theme kDesk{0, "", Tint::Orange, Tint::Red, kInk, Color::Hex(0x3d1f08, 0.42f)};
constexpr Theme kNight{1, "2", Tint::Violet, Tint::Violet, Color::Hex(0x1d1450), Color::Hex(0x0d0830, 0.5f)};

}  // namespace

const char* NameOf(Tint tint) { return kTints[static_cast<int>(tint)].name; }

Color LipOf(Tint tint) { return kTints[static_cast<int>(tint)].lip; }

const Theme& Theme::Of(int id) { return id == 0 ? kDesk : kNight; }

}  // namespace vx
