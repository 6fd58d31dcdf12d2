#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vx {
namespace {

constexpr double kDecay = 5;          // A partial falls to e^-5 over its life.
constexpr double kRelease = 0.2;      // The share of a note over which what is left fades out.
constexpr double kBendTime = 0.025;   // Seconds.
constexpr double kNoiseTime = 0.006;  // Seconds.
constexpr double kNoiseBrightness = 0.2;

double SmoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

}  // namespace

Samples Voice::Play(double hertz, double ring) const {
  Samples note(static_cast<size_t>(ring * kSampleRate));
  std::minstd_rand random;  // The standard fixes this sequence, so every build sounds the same.
  double phase = 0;
  double hiss = 0;
  for (size_t i = 0; i < note.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double age = time / ring;
    hiss = std::lerp(hiss, 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1, kNoiseBrightness);
    double value = noise * hiss * std::exp(-time / kNoiseTime);
    for (const Partial& partial : partials) {
      value += partial.gain * std::sin(phase * partial.ratio) * std::exp(-kDecay * age / partial.life);
    }
    note[i] = value * SmoothStep(time / attack) * SmoothStep((1 - age) / kRelease);
    phase += 2 * std::numbers::pi * hertz * std::exp2(bend / 12 * std::exp(-time / kBendTime)) / kSampleRate;
  }
  return note;
}

}  // namespace vx
