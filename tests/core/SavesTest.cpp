/*
 * Checks how half-played boards are saved and restored. Each save class keeps a current record:
 * `Init` makes a fresh one, `Save` writes it as JSON and stores the file's path in the preferences
 * as a marker, and `GetSaveData` fills it again if marker and contents are good. The fixture plays
 * one riddle, and later tests alter its file to find the border between an acceptable record and a
 * damaged one.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/CoreTest.h"
#include "core/saves/SaveClass.h"

namespace vx {
namespace {

using Json = nlohmann::ordered_json;

class SavesTest : public CoreTest {
 protected:
  SavesTest() {
    // Step 1 counts as the guide, in which riddles are not saved, so the tests need a value
    // outside it.
    prefs().Set("Tutorial Step", -1);
    prefs().Set("EnglishLevel", 9);
    // The file name takes the playing level, 4, and not the level reached, 9.
    GameData::SetPlayingLevel(4);
  }

  /// Five slots: Ä revealed, a wrong X, the hyphen, and two empty ones.
  static void PlayRiddle() {
    // `Init` replaces the current record, so the pointer below is fetched after it.
    SaveClass::Init();
    SaveClass::saveobj()->SetAnswer("ÄB-C D");
    BoardSave* record = SaveClass::saveobj();
    record->SetKey("XDÄCBY");
    record->SetWordIn({"Ä", "X", "", "", ""});
    // Slot 0 took its letter from key 2, the Ä in "XDÄCBY". Slot 1 holds the X of key 0, and as 0
    // is the default it needs no such call.
    record->SetFrom(0, 2);
    record->SetKeyactive(2, KeyState::Removed);
    record->SetHint(0, true);
    record->SetKeyactive(0, KeyState::Used);
    // The hyphen counts as filled: Ä, X and the hyphen make 3.
    record->SetCount(3);
    SaveClass::Save();
  }

  std::string RiddleFile() const { return data.Path("save-English4.json"); }

  /// Whether the riddle's file is accepted when it holds `text`. One that is not must leave the fresh record alone.
  bool Restores(const std::string& text) {
    files::Write(RiddleFile(), text);
    // The marker must already be there from an earlier `PlayRiddle`, or the text would be turned
    // down without being read.
    SaveClass::Init();
    const bool restored = SaveClass::GetSaveData();
    EXPECT_EQ(SaveClass::saveobj()->answer.empty(), !restored);
    return restored;
  }

  std::string Patched(const char* patch) {
    PlayRiddle();
    Json json = Json::parse(files::Read(RiddleFile()).value());
    // A merge patch replaces an array as a whole, and a null takes the member out. The patch with
    // "hints" set to null therefore tests a missing member.
    json.merge_patch(Json::parse(patch));
    return json.dump();
  }

  void ExpectFile(const std::string& name, const std::string& marker, const std::string& members) {
    const std::string text = files::Read(data.Path(name)).value();
    // The file begins with a UTF-8 byte order mark, which the JSON parser skips.
    EXPECT_THAT(text, testing::StartsWith("\xEF\xBB\xBF{\n"));
    const Json json = Json::parse(text);
    std::string found;
    // `ordered_json` keeps the order of the file, so the members must match in sequence as well as
    // in name.
    for (const auto& member : json.items()) found += member.key() + " ";
    EXPECT_EQ(found, members + " isDeleted savepath ");
    EXPECT_EQ(json["savepath"], data.Path(name));
    EXPECT_EQ(prefs().GetString(marker), data.Path(name));
  }
};

TEST_F(SavesTest, AHalfPlayedBoardComesBackAfterARestartUntilItIsCleared) {
  PlayRiddle();
  Restart();
  EXPECT_EQ(SaveClass::saveobj(), nullptr);
  // A restart leaves no record at all, so one must be made before `GetSaveData` can fill it.
  SaveClass::Init();
  ASSERT_TRUE(SaveClass::GetSaveData());
  const ConfigSave& record = *SaveClass::saveobj();
  EXPECT_EQ(record.keys, "XDÄCBY");
  EXPECT_THAT(record.answer_in, testing::ElementsAre("Ä", "X", "", "", ""));
  EXPECT_EQ(record.keys_active.at(2), KeyState::Removed);
  EXPECT_TRUE(record.hints.at(0));

  SaveClass::ClearSaveData();
  EXPECT_FALSE(files::Exists(RiddleFile()));
  EXPECT_FALSE(prefs().Has("saveFile-English4"));
}

TEST_F(SavesTest, EachModeHasItsOwnFileMarkerAndMembers) {
  PlayRiddle();
  EmojiSaveClass::Init();
  EmojiSaveClass::Save();
  // Picture and phrase mode share a class, and the flag chooses file and marker. A shared name
  // would let one overwrite the other.
  for (const bool isPhraseMode : {false, true}) {
    PicSaveClass::Init(isPhraseMode);
    PicSaveClass::Save(isPhraseMode);
  }
  const std::string board = "answer keys answer_in index_from keys_active hints ";
  const std::string picture = "questCount " + board + "count delebtn_state";
  ExpectFile("save-English4.json", "saveFile-English4", board + "bonusState count delebtn_state");
  ExpectFile("Emoji-English1.json", "EmojiSaveFile-English1", picture + " left_showed right_showed");
  ExpectFile("Pic-English1.json", "PicSaveFile-English1", picture);
  ExpectFile("Phrase-English1.json", "PhraseSaveFile-English1", picture);

  EXPECT_TRUE(EmojiSaveClass::isHasSaveData());
  GameData::SetEmojilevel(2);
  // The level is part of the name, so a save from level 1 is not offered on level 2.
  EXPECT_FALSE(EmojiSaveClass::isHasSaveData());
}

TEST_F(SavesTest, NoRiddleIsSavedDuringTheGuide) {
  prefs().Set("Tutorial Step", 1);
  PlayRiddle();
  EXPECT_FALSE(files::Exists(RiddleFile()));
}

TEST_F(SavesTest, AFileWithoutItsMarkerIsLeftAlone) {
  PlayRiddle();
  prefs().Delete("saveFile-English4");
  EXPECT_FALSE(SaveClass::GetSaveData());
  SaveClass::ClearSaveData();
  EXPECT_TRUE(files::Exists(RiddleFile()));
}

TEST_F(SavesTest, AFailedWriteLeavesNoMarker) {
  // A directory in the file's place makes the write fail. A marker set all the same would promise
  // a save that is not there.
  std::filesystem::create_directory(RiddleFile());
  PlayRiddle();
  EXPECT_FALSE(prefs().Has("saveFile-English4"));
}

TEST_F(SavesTest, EverythingThatABoardWritesIsAccepted) {
  // The patches change the record of `PlayRiddle`, whose key states are 1, 0, 2, 0, 0, 0. A spare
  // sixth slot is accepted, and a hyphen may be written into its slot. In the last patch B and C
  // come from keys 4 and 3, and four letters with the hyphen give the count of 5. Wrong letters
  // are no damage as long as the keys agree with them.
  for (const char* patch : {
           R"({"answer_in": ["Ä", "X", "", "", "", ""]})",
           R"({"bonusState": [false, true, false, false, false]})",
           R"({"answer_in": ["Ä", "X", "-", "", ""], "hints": [true, false, true, false, false]})",
           R"({"keys": "XDZCBY", "keys_active": [1, 0, 0, 0, 0, 2]})",  // revealed, though no key holds it
           R"({"keys_active": [1, 0, 1, 0, 0, 0]})",                    // locked by a tap bonus
           R"({"answer_in": ["Ä", "X", "", "B", "C"], "index_from": [2, 0, 0, 4, 3],
               "keys_active": [1, 0, 2, 1, 1, 0], "count": 5})",
       }) {
    EXPECT_TRUE(Restores(Patched(patch))) << patch;
  }
}

TEST_F(SavesTest, ADamagedRecordIsLoggedAndCountsAsNoSave) {
  std::vector<std::string> texts{"", "[]", "null", "\xFF\xFE", Patched("{}").substr(0, 60)};
  // The limits come from the board: its five slots need a full list each, its six keys are
  // numbered 0 to 5, and a key's state is 0, 1 or 2. The later patches hold valid numbers that
  // contradict each other.
  for (const char* patch : {
           R"({"hints": null})", R"({"keys": 7})", R"({"answer_in": ["Ä"]})", R"({"bonusState": []})",
           R"({"keys_active": [1, 0, 2]})", R"({"keys_active": [1, 0, 2, 0, 0, 3]})",
           R"({"index_from": [2, 6, 0, 0, 0]})", R"({"index_from": [-1, 0, 0, 0, 0]})", R"({"count": 70})",
           R"({"answer_in": ["B", "X", "", "", ""]})",   // a wrong letter is locked
           R"({"answer_in": ["Ä", "Q", "", "", ""]})",   // not its key's letter
           R"({"answer_in": ["Ä", "X", "", "X", ""]})",  // one key in two slots
           R"({"keys_active": [0, 0, 2, 0, 0, 0]})",     // a key both free and placed
           R"({"keys_active": [1, 2, 2, 0, 0, 0]})",     // a needed key is gone
           R"({"keys_active": [1, 1, 2, 0, 0, 0]})",     // a needed key is in no slot that could give it back
       }) {
    texts.push_back(Patched(patch));
  }
  for (const std::string& text : texts) EXPECT_FALSE(Restores(text)) << text;
  // One line per text shows that each was refused as damaged, and not passed over for want of a
  // marker.
  EXPECT_EQ(log.Count("damaged save " + RiddleFile()), std::ssize(texts));
}

}  // namespace
}  // namespace vx
