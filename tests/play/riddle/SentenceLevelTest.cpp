/*
 * Plays sentence levels by tapping words from the pool into a row of slots, and checks the
 * sentence, the pool, the lanterns, the coins and the stored record after each kind of step.
 * SentenceModeCtrl holds the running level, and the helpers in `sequence` tap and read it. Most
 * tests use one English level whose pool has two words too many, so that wrong words, hints and
 * the trash all have something to act on. Several restart the game to see whether the stored
 * record is restored or dropped.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/state/MPlayerPrefs.h"
#include "riddle/result/SuccessPanel.h"
#include "riddle/sentence/SentenceModeCtrl.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

using sequence::Pool;
using sequence::Sentence;
using sequence::TapWords;
using testing::Contains;

constexpr int kEarlyBird = 8;
constexpr const char* kSaveKey = "SentenceMode_SaveData_English";
// The answer is THE EARLY BIRD GETS THE WORM, so SLEEP and WHY are the two words that do not
// belong. The words stand in alphabetical order, as Pool() is expected to return them.
constexpr const char* kFullPool = "BIRD EARLY GETS SLEEP THE THE WHY WORM";

/// The first letter of each lit lantern's picture: normal, empty, green or red.
std::string Lanterns() {
  std::string letters;
  for (const auto& lantern : SentenceModeCtrl::single->valueParent->valueCount->lanterns) {
    const std::string name = lantern->sprite.Name();
    // Takes the letter after the last slash. Without a slash, rfind gives npos, and adding 1 wraps
    // to 0, the first letter of the name.
    if (lantern->object().IsShown()) letters += name[name.rfind('/') + 1];
  }
  return letters;
}

TEST(SentenceLevel, AWrongSentenceBlinksRedAndCanBeMended) {
  Play game = Play::AtLevel(kEarlyBird);
  // Seven words for six slots: the row is full and wrong after BIRD, and SLEEP must not enter it.
  TapWords(game, "THE EARLY WORM GETS THE BIRD SLEEP");
  game.Wait(1);
  EXPECT_EQ(Sentence(), "THE EARLY WORM GETS THE BIRD");
  EXPECT_EQ(Lanterns(), "rrrrrr");
  EXPECT_THAT(game.TakeSounds(), Contains("fail").Times(2));

  sequence::TakeBack(game, "BIRD");
  sequence::TakeBack(game, "WORM");
  EXPECT_EQ(Lanterns(), "nnenne");
  // Words go to the first empty slot, so BIRD lands in the third and WORM in the last, which
  // completes the answer.
  TapWords(game, "BIRD WORM");
  game.WaitForPopup("SuccessPanel");
  EXPECT_EQ(Lanterns(), "gggggg");
  EXPECT_FALSE(MPlayerPrefs::HasKey(kSaveKey));
  EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), kEarlyBird + 1);
}

TEST(SentenceLevel, ArabicRunsFromTheRight) {
  Play game = Play::AtLevel(1).With("Language", "Arabic").With("ArabicLevel", 7).With("ArabicPlayingLevel", 7);
  TapWords(game, "الصبر مفتاح");
  game.Wait(1);
  const StValueParent& row = *SentenceModeCtrl::single->valueParent;
  const auto x = [](const auto& part) { return part->object().position.x; };
  // The first word and the first lantern must have the greater x, and the line lies to the left of
  // the second word, where the sentence goes on.
  EXPECT_GT(x(row.layout->items[0]), x(row.layout->items[1]));
  EXPECT_LT(row.layout->line->position.x, x(row.layout->items[1]));
  EXPECT_GT(x(row.valueCount->lanterns[0]), x(row.valueCount->lanterns[1]));
}

TEST(SentenceLevel, TheChestComesWithTheTenthBonusPassAndNoOther) {
  // A count of 9 becomes 10 with this pass and brings the chest; 10 becomes 11 and brings none.
  for (const int before : {9, 10}) {
    Play game = Play::AtLevel(kEarlyBird).With("Bonus Count", before);
    sequence::Solve(game);
    EXPECT_EQ(sequence::GoOn(game), before == 9);
    EXPECT_EQ(game.prefs().GetInt("Bonus Count"), before + 1);
  }
}

TEST(SentenceLevel, TheMagnifierLocksTheFirstWrongWordAndFetchesItFromWhereItStrayed) {
  Play game = Play::AtLevel(kEarlyBird).WithCoins(44).With("SearchNunbers", 1);
  TapWords(game, "THE WHY EARLY THE");
  game.Tap("searchbtn");
  // WHY was the first wrong word. It returns to the pool, and EARLY moves over from the third
  // slot, which is left empty. The hint in stock pays for this, so the coins stay at 44.
  EXPECT_EQ(Sentence(), "THE EARLY _ THE _ _");
  EXPECT_EQ(game.Coins(), 44);

  // EARLY is locked by the hint, so this must change nothing. The two hints that follow place BIRD
  // and GETS, and the latter sends the stray THE back to the pool.
  sequence::TakeBack(game, "EARLY");
  game.Tap("searchbtn");
  game.Tap("searchbtn");
  EXPECT_EQ(Sentence(), "THE EARLY BIRD GETS _ _");
  EXPECT_EQ(Lanterns(), "ngggee");
  EXPECT_EQ(Pool(), "SLEEP THE WHY WORM");

  // The two hints before cost 15 coins each and left 14, too few for another, so neither coins nor
  // sentence may change.
  game.Tap("searchbtn");
  EXPECT_EQ(game.Coins(), 14);
  EXPECT_EQ(Sentence(), "THE EARLY BIRD GETS _ _");
}

TEST(SentenceLevel, AHalfDoneSentenceIsRestoredWithItsHintAndItsSpentTrash) {
  Play game = Play::AtLevel(kEarlyBird).WithCoins(200);
  game.Tap("searchbtn");
  TapWords(game, "SLEEP");
  // The trash removes both words that do not belong, SLEEP from the sentence and WHY from the
  // pool.
  game.Tap("deletebtn");
  EXPECT_EQ(Pool(), "BIRD EARLY GETS THE WORM");
  TapWords(game, "WORM BIRD");
  sequence::TakeBack(game, "WORM");
  const int coins = game.Coins();

  game.Restart();
  // The trash was used before the restart, so this tap must cost nothing and remove nothing.
  game.Tap("deletebtn");
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(Sentence(), "THE _ BIRD _ _ _");
  EXPECT_EQ(Lanterns(), "geneee");
  EXPECT_EQ(Pool(), "EARLY GETS THE WORM");
  TapWords(game, "EARLY GETS THE WORM");
  game.WaitForPopup("SuccessPanel");
}

TEST(SentenceLevel, AStoredRecordThatDoesNotFitIsDropped) {
  Play game = Play::AtLevel(kEarlyBird);
  TapWords(game, "THE WHY");
  const auto sound = nlohmann::json::parse(game.prefs().GetString(kSaveKey));
  for (const char* patch :
       {R"({"key_state": [1, 1, 1]})", R"({"key_state": [0, 0, 0, 0, 0, 0, 0, 0]})",
        R"({"answers_keyIndex": [99, -1, -1, -1, -1, -1]})", R"({"answers_Enter": ["THE", "OWL", "", "", "", ""]})",
        R"({"answers_type": [1, 2, 0, 0, 0, 0]})", R"({"answer": ["ANOTHER", "LEVEL"]})", R"({"hadCleared": null})"}) {
    // Each patch starts from a fresh copy of the valid record, so one damage is tested at a time.
    // A merge patch replaces arrays as a whole, and null removes the key.
    auto damaged = sound;
    damaged.merge_patch(nlohmann::json::parse(patch));
    game.prefs().Set(kSaveKey, damaged.dump());
    game.Restart();
    game.Wait(0);
    // A restored record would leave THE and WHY out of the pool, so the full pool proves that it
    // was dropped.
    EXPECT_EQ(Pool(), kFullPool) << patch;
  }
}

TEST(SentenceLevel, ARestoredSentenceThatIsFullAndRightPasses) {
  Play game = Play::AtLevel(kEarlyBird);
  TapWords(game, "THE EARLY BIRD GETS THE WORM");
  // Completing the sentence has passed the level, which removes the record and moves the playing
  // level on. Both are put back by hand to get a full, right sentence at the start.
  SentenceModeCtrl::single->levelData.Save();
  game.prefs().Set("EnglishPlayingLevel", kEarlyBird);
  game.Restart();
  sequence::GoOn(game);
  sequence::WaitForLevel(game, kEarlyBird + 1);
}

TEST(SentenceLevel, ASkipCompletesTheSentenceAndPassesWithoutBonus) {
  Play game = Play::AtLevel(kEarlyBird).WithCoins(60);
  TapWords(game, "THE BIRD");
  game.Tap("SkipItem");
  game.Tap("CheckTrue");
  game.WaitForPopup("SuccessPanel");
  EXPECT_EQ(Sentence(), "THE EARLY BIRD GETS THE WORM");
  // The first THE was placed by the player and stays normal. BIRD was in the wrong slot, so its
  // slot is filled by the skip and turns green like the rest.
  EXPECT_EQ(Lanterns(), "nggggg");
  // The skip costs 50 of the 60 coins.
  EXPECT_EQ(game.Coins(), 10);
  EXPECT_FALSE(SuccessPanel::single->hasReward);
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 0);
  EXPECT_FALSE(MPlayerPrefs::HasKey(kSaveKey));
  EXPECT_THAT(game.TakeEvents(), Contains("Boost_Skip English_group_1=8"));
}

}  // namespace
}  // namespace vx
