#include "platform/Random.h"

#include <cmath>
#include <random>

namespace vx {

// The standard fixes what mt19937 yields but not what its distributions make of it, so ranges are mapped here.
struct Random::Generator : std::mt19937 {
  using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::Int(int from, int to) {
  if (to <= from) return from;
  constexpr std::int64_t kDraws = std::int64_t{1} << 32;
  const std::int64_t span = std::int64_t{to} - from;
  const std::int64_t fairDraws = kDraws - kDraws % span;  // those beyond would favour the low values
  while (true) {
    const auto draw = static_cast<std::int64_t>((*generator_)());
    if (draw < fairDraws) return static_cast<int>(from + draw % span);
  }
}

float Random::Float(float from, float to) {
  constexpr int kSteps = 1 << 24;  // as many as a float holds exactly
  return std::lerp(from, to, static_cast<float>(Int(0, kSteps)) / kSteps);
}

}  // namespace vx
