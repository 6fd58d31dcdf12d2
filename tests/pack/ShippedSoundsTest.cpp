// Measures the sounds that the build has synthesised, since nobody hears them before a player does.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/Files.h"

namespace vx {
namespace {

using testing::Contains;
using testing::SizeIs;

constexpr int kSampleRate = 44100;
constexpr size_t kHeaderBytes = 44;  // plain 16-bit PCM, as the synthesiser writes it
constexpr double kFullScale = 32768;
/// Effects leave headroom for a few to overlap and for the music under them.
constexpr double kLoudestEffect = 0.6;
constexpr double kLongestEffect = 2;
/// The music stays under the effects.
constexpr double kLoudestMusic = 0.25;
/// A step larger than this where the loop joins would be heard as a tick every time round.
constexpr double kLargestSeam = 0.01;

const std::string kFolder = VEXTORA_ASSETS_DIR "/Sounds/";

std::vector<double> Samples(const std::string& file) {
  const std::string bytes = files::Read(kFolder + file).value_or("");
  EXPECT_GT(bytes.size(), kHeaderBytes) << file;
  std::vector<double> samples((bytes.size() - std::min(bytes.size(), kHeaderBytes)) / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    int16_t sample;
    std::memcpy(&sample, bytes.data() + kHeaderBytes + 2 * i, 2);
    samples[i] = sample / kFullScale;
  }
  return samples;
}

double Peak(const std::vector<double>& samples) {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(ShippedSounds, EveryEffectIsShortLeavesHeadroomAndStartsAndEndsOnSilence) {
  std::vector<std::string> effects = files::List(kFolder);
  EXPECT_THAT(effects, Contains("bgm.wav"));
  std::erase(effects, "bgm.wav");
  EXPECT_THAT(effects, SizeIs(15));
  for (const std::string& effect : effects) {
    SCOPED_TRACE(effect);
    const std::vector<double> samples = Samples(effect);
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    EXPECT_LT(Peak(samples), kLoudestEffect);
    EXPECT_LT(static_cast<double>(samples.size()) / kSampleRate, kLongestEffect);
  }
}

TEST(ShippedSounds, TheMusicIsQuieterThanTheEffectsAndLoopsWithoutAStep) {
  const std::vector<double> music = Samples("bgm.wav");
  ASSERT_FALSE(music.empty());
  EXPECT_GT(Peak(music), kLoudestMusic / 4);
  EXPECT_LT(Peak(music), kLoudestMusic);
  EXPECT_LT(std::abs(music.back() - music.front()), kLargestSeam);
}

}  // namespace
}  // namespace vx
