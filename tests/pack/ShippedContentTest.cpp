// Reads what the build has packed, the way the game does.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/levels/LevelFile.h"
#include "core/levels/RiddlesReader.h"
#include "core/levels/TextJiami.h"
#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "support/StageTest.h"

namespace vx {
namespace {

using testing::HasSubstr;
using testing::IsSubsetOf;
using testing::SizeIs;
using testing::StartsWith;

/// The tutorial needs a main level's keys in the order of its answer.
void ExpectSpellable(const std::string& answer, const std::string& key, bool inOrder) {
  // Blanks and hyphens are shown in the answer but never typed, so they need no keys.
  const std::string letters = strings::Replaced(strings::Replaced(answer, " ", ""), "-", "");
  // IsSubsetOf pairs each letter with a key of its own, so an answer with two Os needs two O keys.
  EXPECT_THAT(strings::Characters(letters), IsSubsetOf(strings::Characters(key)));
  if (inOrder) {
    EXPECT_THAT(key, StartsWith(letters));
  }
  // The answer is counted with its blanks and hyphens: YO-YO is 5 long and needs at least 6 keys,
  // though only 4 letters are typed.
  EXPECT_GT(strings::Length(key), strings::Length(answer)) << answer;
}

class ShippedContent : public StageTest {
 protected:
  static std::string Text(const std::string& path) { return Resources::Get().LoadText(path).value_or(""); }
};

TEST_F(ShippedContent, EveryMainLevelOfEveryLanguageCanBeSolved) {
  // The line break in front lets the first line of the table be found by the same search as the
  // others, which looks for a break, the character and a tab.
  const std::string widths = "\n" + Text("FontSize/ARLRDBD");
  for (const std::string language : GameData::language) {
    SCOPED_TRACE(language);
    const std::vector<LevelRecord>& levels = RiddlesReader::RiddlesDict(language);
    ASSERT_THAT(levels, SizeIs(testing::Gt(0)));
    // The game takes the number of levels from GameData, so it must agree with what the file
    // really holds.
    EXPECT_THAT(levels, SizeIs(GameData::GetLevelCount(language)));
    for (const LevelRecord& level : levels) {
      if (level.form() == LevelRecord::kFillIn) ExpectSpellable(level.answer(), level.key(), true);
      if (level.form() != LevelRecord::kSentence) continue;
      // Sentences separate their words by tabs. Repeated words count here too: an answer with THE
      // twice needs it twice in the pool.
      EXPECT_THAT(strings::Split(level.answer(), '\t'), IsSubsetOf(strings::Split(level.key(), '\t')));
      // Checking the pool is enough, since the answer's words were just found to be part of it.
      for (const std::string& character : strings::Characters(strings::Replaced(level.key(), "\t", ""))) {
        EXPECT_THAT(widths, HasSubstr("\n" + character + "\t"));
      }
    }
  }
}

TEST_F(ShippedContent, RiddlesFoundToHaveTwoAnswersOrABrokenPunStayReplaced) {
  struct Faulty {
    const char* language;
    const char* opening;
    const char* why;
  };
  // Riddles are recognised by how their question begins, so a rewritten one passes once it opens
  // differently. The reason is printed if an old one returns.
  for (const auto& [language, opening, why] : {
           Faulty{"German", "Mit R bin ich ein Zimmer", "RAUM spells from its keys as well as BAUM"},
           Faulty{"Italian", "Sembro un cane enorme", "a big dog is a cagnone, so the pun on CANNONE fails"},
       }) {
    for (const LevelRecord& level : RiddlesReader::RiddlesDict(language)) {
      EXPECT_THAT(level.question(), testing::Not(StartsWith(opening))) << language << ": " << why;
    }
  }
}

TEST_F(ShippedContent, EveryExperimentFileHoldsItsLanguagesLevelsAndOpensWithARiddleForTheTutorial) {
  const auto questions = [](const std::string& name) {
    std::vector<LevelFields> levels = LevelFile("Level/" + name).ReadAll({"FORM", "Question"});
    // This must look at the list before it is sorted, while the first entry is still the level
    // that a player meets first.
    EXPECT_EQ(levels.at(0).at(0), LevelRecord::kFillIn) << name;
    // Sorting both lists makes the comparison ignore order, so an experiment may move levels but
    // not lose, add or reword any.
    std::ranges::sort(levels);
    return levels;
  };
  for (const std::string name : {"English_ChangeLevel1", "English_Selected", "English_St", "French_LikeEnglish",
                                 "French_Modified", "German_LikeEnglish", "German_HowAmI"}) {
    // The part before the underscore names the main file: French_Modified is compared with French.
    EXPECT_TRUE(questions(name) == questions(strings::Split(name, '_').front())) << name;
  }
}

TEST_F(ShippedContent, EveryLevelOfTheOtherModesCanBeSolved) {
  // The names must start with the answer and the key, because the loop below takes them by
  // position as level[0] and level[1].
  const auto expectSpellable = [](const std::string& path, LevelFile::Names answerKeyAndOthers) {
    const std::vector<LevelFields> levels = LevelFile(path).ReadAll(answerKeyAndOthers);
    EXPECT_FALSE(levels.empty()) << path;
    // The order of the keys is left open in these modes, hence false.
    for (const LevelFields& level : levels) ExpectSpellable(level[0], level[1], false);
  };
  for (const char* path : {"PictureRiddles/English", "PictureRiddles/English4.4", "PhraseMode"}) {
    expectSpellable(path, {"Answer", "Key", "Picture"});
  }
  expectSpellable("DailyChallenge", {"Answer", "Key", "Question", "ID"});
  for (const std::string language : GameData::language) {
    expectSpellable("Emoji/" + language, {"Word", "Key", "Left", "Right", "ID"});
    // A file that is missing or cannot be decrypted becomes an empty string, which fails this
    // check as well.
    EXPECT_THAT(TextJiami::Decrypt(Text("DailyChallenge/" + language)).value_or(""), StartsWith("1\t"));
    EXPECT_THAT(Text("Localization/" + language + "/common"), HasSubstr("Level XXX"));
  }
}

TEST_F(ShippedContent, EveryPictureThatALevelNamesIsPacked) {
  const auto expectPictures = [](const std::string& path, const char* field, const std::string& folder) {
    // An empty file would pass unnoticed here; the test before this one makes sure that these
    // files hold levels.
    for (const LevelFields& level : LevelFile(path).ReadAll({field})) {
      EXPECT_TRUE(files::Exists(VEXTORA_ASSETS_DIR "/" + folder + "/" + level[0] + ".webp")) << level[0];
    }
  };
  expectPictures("PictureRiddles/English4.4", "Picture", "RiddlesPics");
  expectPictures("PhraseMode", "Picture", "PhrasePics");
  for (const std::string language : {"English", "German", "Spanish", "Portuguese"}) {
    expectPictures("Emoji/" + language, "ID", "EmojiPics");
    EXPECT_TRUE(Resources::Get().LoadSprite("emojiIcon/" + language)) << language;
  }
}

TEST_F(ShippedContent, TheEncouragementRisesWithEveryEnglishLevel) {
  const auto lines = strings::Split(files::Read(VEXTORA_ASSETS_DIR "/Encourage.csv").value(), '\n');
  float last = 0;
  for (int level = 1; level <= RiddlesReader::GetDicCount("English"); ++level) {
    const float percent = strings::ToFloat(strings::Split(lines.at(level), ',').at(1)).value();
    // The comparison is strict and starts from 0, so level 1 must already be above 0 and no two
    // neighbours may be equal.
    EXPECT_GT(percent, last) << level;
    last = percent;
  }
  EXPECT_LT(last, 100);
}

}  // namespace
}  // namespace vx
