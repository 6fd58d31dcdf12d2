// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace vx {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes red from the highest of the three low bytes: 0xff8000 gives 1, about 0.5 and 0. Bits
  // above those are ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Fading from this to white changes alpha alone, so no grey shows on the way.
inline constexpr Color kClearWhite{1, 1, 1, 0};
inline constexpr Color kClearBlack{0, 0, 0, 0};

// Does not clamp t: from 0.2 to 0.6, a t of 1.5 gives 0.8.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace vx
