/*
 * Keeps the simulated rank as a stored float that shrinks by a random factor, and beside it a
 * count of levels. Both values are created on first use, so the readers also write.
 * GetNowRankIndex turns the points into the whole rank that is shown.
 */
#include "engagement/ranking/RankData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Platform.h"

namespace vx {
namespace {

constexpr const char* kPointKey = "Rank_Point";
constexpr const char* kLevelCountKey = "Rank_levelCount";

constexpr int kBestFirstRank = 45000;
// Also the cap in GetNowRankIndex, so a larger first draw needs this raised.
constexpr int kWorstFirstRank = 49999;

constexpr struct Band {
  int lastLevel;
  float leastFactor;
  float mostFactor;
} kBands[]{
    {5, 0.9f, 0.925f},
    {25, 0.925f, 0.95f},
    {50, 0.95f, 0.97f},
    {100, 0.97f, 0.99f},
    {std::numeric_limits<int>::max(), 0.995f, 0.997f},
};

}  // namespace

float RankData::rankPoint() {
  if (!MPlayerPrefs::HasKey(kPointKey)) {
    // Int leaves out its upper bound, hence the + 1.
    const int first = Platform::Get().random.Int(kBestFirstRank, kWorstFirstRank + 1);
    MPlayerPrefs::SetFloat(kPointKey, static_cast<float>(first));
  }
  return MPlayerPrefs::GetFloat(kPointKey);
}

int RankData::levelCount() {
  if (!MPlayerPrefs::HasKey(kLevelCountKey)) MPlayerPrefs::SetInt(kLevelCountKey, GameData::allLanguage_Level());
  return MPlayerPrefs::GetInt(kLevelCountKey);
}

int RankData::GetNowRankIndex() {
  // The fraction is dropped: 120.9 points show as rank 120. Anything below 1, or not finite, shows
  // as rank 1.
  const float points = rankPoint();
  // Points only shrink from the first draw, so more than that is damage, and would overflow the rows below.
  return std::isfinite(points) && points >= 1 ? static_cast<int>(std::min(points, float{kWorstFirstRank})) : 1;
}

void RankData::AddLevelCount() {
  // A count that begins now has this level in it already.
  if (MPlayerPrefs::HasKey(kLevelCountKey)) return MPlayerPrefs::AddInt(kLevelCountKey, 1);
  // Reading creates the count from the levels passed in all languages.
  levelCount();
}

void RankData::UpdateRankPoint(int level) {
  // Finds the first band whose last level is not below `level`: 5 falls in the first, 6 in the
  // second, and the last takes everything over 100. At level 3, 45000 points become 40500 to
  // 41625.
  const Band& band = *std::ranges::lower_bound(kBands, level, {}, &Band::lastLevel);
  const float points = rankPoint();
  MPlayerPrefs::SetFloat(kPointKey, points * Platform::Get().random.Float(band.leastFactor, band.mostFactor));
}

void RankData::UpdateRankPoint_Test(int places) {
  MPlayerPrefs::SetFloat(kPointKey, rankPoint() - static_cast<float>(places));
}

}  // namespace vx
