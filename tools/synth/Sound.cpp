#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vx {
namespace {

size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

double Hertz(const std::string& note) {
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const bool sharp = note.size() == 3 && note[1] == '#';
  if ((note.size() != 2 && !sharp) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9') {
    throw std::invalid_argument("not a note: " + note);
  }
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(kOctave.find(note[0])) + sharp;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

void Add(Samples& mix, const Samples& part, size_t start, double gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

void AddLine(Samples& mix, const Sound::Line& line) {
  std::istringstream words{std::string(line.notes)};
  int steps = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t start = SampleAt(line.step * steps++);
    if (word == ".") continue;
    std::istringstream chord(word);
    for (std::string note; std::getline(chord, note, '+');) {
      Add(mix, line.voice.Play(Hertz(note), line.ring), start, line.gain);
    }
  }
}

/// A small, warm room: echoes that grow duller as they repeat, at prime delays so that they seldom coincide.
void AddRoom(Samples& mix, double amount) {
  constexpr size_t kDelays[] = {1123, 1361, 1583, 1801, 2053, 2311};
  constexpr double kFeedback = 0.72;
  constexpr double kBrightness = 0.45;
  constexpr double kTailTime = 2;

  mix.resize(mix.size() + SampleAt(kTailTime));
  const Samples dry = mix;
  for (const size_t delay : kDelays) {
    Samples echo(dry.size());
    for (size_t i = delay; i < echo.size(); ++i) {
      echo[i] = std::lerp(echo[i - 1], dry[i - delay] + kFeedback * echo[i - delay], kBrightness);
    }
    Add(mix, echo, 0, amount / std::size(kDelays));
  }
}

/// Lays what rings on past the end over the beginning, so that the loop has no seam.
void Wrap(Samples& mix, size_t length) {
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void Normalise(Samples& mix, double peak) {
  const auto [lowest, highest] = std::ranges::minmax(mix);
  const double gain = peak / std::max(highest, -lowest);
  for (double& sample : mix) sample *= gain;
}

/// A silent tail would only keep one of the mixer's channels busy. What is left fades to nothing, so that the last
/// sample is silence and the clip ends without a step.
void TrimTail(Samples& mix) {
  constexpr double kInaudible = 0.0003;
  constexpr size_t kFade = 256;  // 6 ms
  while (!mix.empty() && std::abs(mix.back()) < kInaudible) mix.pop_back();
  const size_t fade = std::min(kFade, mix.size());
  for (size_t i = 1; i <= fade; ++i) mix[mix.size() - i] *= static_cast<double>(i - 1) / static_cast<double>(fade);
}

}  // namespace

Samples Sound::Render() const {
  Samples mix;
  for (const Line& line : lines) AddLine(mix, line);
  AddRoom(mix, room);
  if (loop > 0) Wrap(mix, SampleAt(loop));
  Normalise(mix, peak);
  if (loop == 0) TrimTail(mix);
  return mix;
}

}  // namespace vx
