/*
 * Gives the game a list of changed levels and checks which of them are announced, which pages are
 * flagged and which ratings are reset. The player began with version 1.3 and stands at English
 * level 70, so lower levels count as passed. Flags and the remaining list have to outlast the
 * restart that comes before each reading.
 */
#include <nlohmann/json.hpp>

#include "core/CoreTest.h"
#include "riddle/list/LevelPages.h"
#include "riddle/list/LevelUpdating.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelUpdatingTest : public CoreTest {
 protected:
  LevelUpdatingTest() {
    prefs().Set("StartVersion", "1.3");
    prefs().Set("EnglishLevel", 70);
  }

  // Every language gets the English levels and therefore the same level count. The 1.3 in the
  // list's name has to match the StartVersion set above.
  void Changed(const std::string& language, const std::string& lines) {
    PutAsset(language + ".txt", files::Read(VEXTORA_ASSETS_DIR "/English.txt").value());
    PutAsset(fmt::format("updating/NewLevel_{}_1.3_{}.txt", language, platform->device.appVersion), lines);
  }
  // The list is filled during the step, not by spawning. The result refers to the static list
  // itself, so a later start changes it.
  const std::vector<int>& Start() {
    Restart();
    Spawn<LevelUpdating>();
    Step();
    return LevelUpdating::new_levels;
  }
  std::vector<int> FlaggedPages(const std::string& language) {
    std::vector<int> pages;
    for (int page = 1; page <= 100; ++page) {
      if (prefs().GetInt(UpdatePageKey(language, page)) == 1) pages.push_back(page);
    }
    return pages;
  }
};

TEST_F(LevelUpdatingTest, MarksPassedLevelsUntilTheyArePlayedAgain) {
  // "soon" is no number and is skipped. Level 75 is listed but not yet passed; it shares page 2
  // with 60, so only its missing rating shows that it was left alone.
  Changed("English", "12\n60\nsoon\n75\n");
  EXPECT_THAT(Start(), ElementsAre(12, 60, 75));
  EXPECT_THAT(FlaggedPages("English"), ElementsAre(1, 2));
  EXPECT_EQ(GameData::GetRated(60), -1);
  EXPECT_FALSE(GameData::HasRated(75));

  LevelUpdating::RemoveLevel(60);
  EXPECT_THAT(Start(), ElementsAre(12, 75));
  EXPECT_EQ(GameData::GetRated(12), -1);
  EXPECT_FALSE(GameData::HasRated(60));
}

TEST_F(LevelUpdatingTest, EachLanguageIsFlaggedByItsOwnProgressUpToItsLastPage) {
  Changed("English", "");
  const int last = GameData::GetLevelCount("English");
  Changed("German", fmt::format("90\n{}", last));
  Changed("French", "12");
  prefs().Set("GermanLevel", last + 1);
  // Standing at level 12 does not mean having passed it, so no French page is flagged.
  prefs().Set("FrenchLevel", 12);

  EXPECT_THAT(Start(), IsEmpty());
  EXPECT_THAT(FlaggedPages("German"), ElementsAre(2, PageOf(last)));
  EXPECT_THAT(FlaggedPages("French"), IsEmpty());
  Speak("German");
  EXPECT_THAT(LevelUpdating::ReadUpdating(), ElementsAre(90, last));
}

TEST_F(LevelUpdatingTest, ADamagedFileReadsAsEmpty) {
  Changed("English", "12");
  Start();
  const std::string file = data.Path("English_newLevel_" + platform->device.appVersion + ".new");
  const std::string whole = files::Read(file).value();
  // This is well-formed CBOR, but 1e30 fits no int, and the 12 beside it must be dropped too.
  const std::vector<std::uint8_t> beyondInt = nlohmann::json::to_cbor({{"list", {12, 1e30}}});
  for (const std::string& bytes : {std::string(), std::string("rubbish"), whole.substr(0, whole.size() - 1),
                                   std::string(beyondInt.begin(), beyondInt.end())}) {
    files::Write(file, bytes);
    EXPECT_THAT(Start(), IsEmpty());
  }
}

TEST(LevelPages, TheLastPageHoldsWhatIsLeft) {
  EXPECT_EQ(PageTitle(PageOf(1000), 1000), "P-20(951~1000)");
  EXPECT_EQ(PageTitle(PageOf(1023), 1023), "P-21(1001~1023)");
  EXPECT_EQ(LevelsOn(21, 1023), 23);
}

}  // namespace
}  // namespace vx
