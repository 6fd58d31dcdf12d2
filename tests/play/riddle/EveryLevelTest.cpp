/*
 * Solves the whole sequence of levels in each language by taps. The work is cut into shards, and a
 * shard passes when SolveShard returns no complaints.
 */
#include <gmock/gmock.h>

#include "core/state/GameData.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

/// Each is a test of its own, so that they run side by side.
constexpr int kShards = 6;

using Shard = std::tuple<std::string, int>;

class EveryLevel : public testing::TestWithParam<Shard> {};

TEST_P(EveryLevel, FitsTheScreenAndIsSolvedByTaps) {
  const auto& [language, shard] = GetParam();
  EXPECT_THAT(sequence::SolveShard(language, shard, kShards), testing::IsEmpty());
}

// Six shards per language, numbered 0 to 5.
INSTANTIATE_TEST_SUITE_P(MainSequence, EveryLevel,
                         testing::Combine(testing::ValuesIn(std::vector<std::string>(GameData::language.begin(),
                                                                                     GameData::language.end())),
                                          testing::Range(0, kShards)),
                         [](const testing::TestParamInfo<Shard>& each) {
                           // Gives names such as English0. GoogleTest requires them to be unique
                           // and made of letters, digits and underscores.
                           return std::get<0>(each.param) + std::to_string(std::get<1>(each.param));
                         });

}  // namespace
}  // namespace vx
