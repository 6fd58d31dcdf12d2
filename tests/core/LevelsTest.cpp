/*
 * Checks how level files become records. An asset holds XML encrypted by `TextJiami`. The first
 * question about a mode reads, decrypts and parses its file, and the result then serves later
 * questions until `Restart`. Levels count from 1, and a missing or damaged file is logged and has
 * no levels. The last test does the same for pictures.
 */
#include "core/CoreTest.h"
#include "core/levels/RiddlesReader.h"
#include "core/levels/TextJiami.h"
#include "core/levels/testpic.h"

namespace vx {
namespace {

using testing::ElementsAre;

// The entity must come out as a plain "&", and the umlauts take two bytes each, so byte and
// character counts differ.
const std::string kRiddle = "<FORM>FILL IN</FORM><Question>Q &amp; A?</Question><Answer>ÄB</Answer><Key>ÄBC</Key>";

// Wraps the records in elements numbered from 1, as the reader expects them: a file that begins
// with Level-2 is among the damaged ones below.
std::string Xml(const std::vector<std::string>& levels) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Levels>\n";
  for (int n = 1; const std::string& level : levels) xml += fmt::format("<Level-{0}>{1}</Level-{0}>\n", n++, level);
  return xml + "</Levels>";
}

class LevelsTest : public CoreTest {
 protected:
  void PutLevels(const std::string& path, const std::vector<std::string>& levels) {
    PutAsset(path + ".txt", TextJiami::Encrypt(Xml(levels)));
  }
};

TEST(TextJiami, AnyNineCharactersMayEndTheText) {
  for (const std::string plain : {"", "sixteen bytes ..", "Grüße, 世界"}) {
    const std::string stored = TextJiami::Encrypt(plain);
    EXPECT_EQ(TextJiami::Decrypt(stored), plain);
    // The stored text ends in nine characters that `Decrypt` drops unread. The new ending has nine
    // characters but 14 bytes, so they must be counted as characters.
    EXPECT_EQ(TextJiami::Decrypt(stored.substr(0, stored.size() - 9) + "ü-世界 !?=\n"), plain);
  }
}

TEST_F(LevelsTest, RecordsFollowTheirFormAndUnknownFormsAreSkipped) {
  PutLevels("Level/English", {kRiddle, kRiddle + "<Tip>T</Tip>", "<FORM>DRAW</FORM>",
                              "<FORM>SELECT</FORM><Question>Q</Question><Answer>A</Answer>"
                              "<Wrong1>1</Wrong1><Wrong2>2</Wrong2><Wrong3>3</Wrong3>",
                              "<Key>K</Key><Answer>A</Answer><Question>Q</Question><FORM>SENTENCE</FORM>"});
  // Five records give four levels: DRAW is left out and the numbers close up, so SELECT is level
  // 3.
  ASSERT_EQ(GameData::levelcount(), 4);
  // Fields stand in the order of their form and not of the file, as the reversed SENTENCE record
  // shows. A missing tip is an empty field, not a damaged record.
  EXPECT_THAT(GameData::GetValue(1)->fields, ElementsAre("FILL IN", "Q & A?", "ÄB", "ÄBC", ""));
  EXPECT_EQ(GameData::GetValue(2)->tip(), "T");
  EXPECT_THAT(GameData::GetValue(3)->options(), ElementsAre("A", "1", "2", "3"));
  EXPECT_THAT(GameData::GetValue(4)->fields, ElementsAre("SENTENCE", "Q", "A", "K"));
  EXPECT_FALSE(GameData::GetValue(0));
  EXPECT_FALSE(GameData::GetValue(5));
}

TEST_F(LevelsTest, OneLanguageIsReadAFrameUnlessItIsNeededSooner) {
  // The handler may name another file for a language. An empty answer leaves the usual name, the
  // language itself.
  RiddlesReader::levelFileName.Connect(
      [](const std::string& language) { return language == "German" ? "German_HowAmI" : ""; });
  PutLevels("Level/German_HowAmI", {kRiddle, kRiddle});
  PutLevels("Level/Arabic", {kRiddle});
  Spawn<RiddlesReader>().ReadRiddlesDic();
  Step();
  EXPECT_EQ(log.Count("Reading the levels"), 2);
  // Asking for a language whose turn has not come reads it at once, instead of reporting no
  // levels.
  EXPECT_EQ(RiddlesReader::GetDicCount("Arabic"), 1);
  Wait(1);
  EXPECT_EQ(RiddlesReader::GetDicCount("German"), 2);
  EXPECT_EQ(log.Count("Reading the levels"), 20);
}

TEST_F(LevelsTest, ADamagedFileIsNamedInTheLogAndHasNoLevels) {
  const std::string whole = TextJiami::Encrypt(Xml({kRiddle}));
  // Texts that fail before there is XML: some too short for the nine-character ending, one with a
  // single byte of data before it, one that is not Base64, and a whole file cut at the start or
  // the end.
  std::vector<std::string> damaged{
      "", "short", "AA==123456789", "not Base64, not at all!", whole.substr(4), whole.substr(0, whole.size() / 2)};
  // These decrypt well but hold bad XML. One bad record costs the whole file: the first two have a
  // good level 1, and the count is still 0.
  for (const std::string& xml : {Xml({kRiddle, "<Question>Q</Question>"}), Xml({kRiddle, "<FORM>SELECT</FORM>"}),
                                 Xml({kRiddle}).substr(0, 70), "<L><Level-2>" + kRiddle + "</Level-2></L>",
                                 std::string("<L><Level-1/><Level-1/></L>"), std::string("no XML")}) {
    damaged.push_back(TextJiami::Encrypt(xml));
  }
  EXPECT_EQ(GameData::levelcount(), 0) << "a missing file";
  for (const std::string& text : damaged) {
    // Levels stay in memory once read, so without a restart the next damaged text would never be
    // looked at. The log runs on across restarts, which lets the total be checked at the end.
    Restart();
    PutAsset("Level/English.txt", text);
    EXPECT_EQ(GameData::levelcount(), 0) << text;
  }
  // One line for each damaged text and one for the missing file.
  EXPECT_EQ(log.Count("Level file Level/English"), std::ssize(damaged) + 1);
  EXPECT_FALSE(GameData::GetEmojiQuestion(1));
  EXPECT_FALSE(GameData::GetDailyQuestion(1));
}

TEST_F(LevelsTest, ThePictureFileGoesByTheFirstInstalledVersion) {
  const std::string rest = "<Answer>ICE CREAM</Answer><Key>K</Key>";
  PutLevels("PictureRiddles/English", {"<Picture>old</Picture>" + rest});
  PutLevels("PictureRiddles/English4.4", {"<Picture>new</Picture>" + rest});
  PutLevels("PhraseMode", {"<Picture>phrase</Picture>" + rest});
  // The player's first version decides, not the present one: 43 still gets the old file, and 44 is
  // the first to get the new one. Players therefore keep the pictures they began with.
  for (const auto& [version, picture] : {std::pair{43, "old"}, {44, "new"}}) {
    Restart();
    prefs().Set("StartAppBundleVersion", version);
    EXPECT_EQ(GameData::GetPictureRiddles(1).value().picture, picture);
  }
  const PictureLevel phrase = GameData::GetPhraseRiddles(1).value();
  EXPECT_EQ(phrase.picture, "phrase");
  // The answer is split at its space for `words` and loses the space in `answer`.
  EXPECT_THAT(phrase.words, ElementsAre("ICE", "CREAM"));
  EXPECT_EQ(phrase.answer, "ICECREAM");
  Speak("German");
  EXPECT_EQ(GameData::GetPicCount(), 0);
}

TEST_F(LevelsTest, EmojiLevelsEndButTheDailyListWraps) {
  PutLevels("Emoji/English", {"<Word>A B</Word><Key>K</Key><Left>L</Left><Right>R</Right><ID>7</ID>"});
  const EmojiLevel emoji = GameData::GetEmojiQuestion(1).value();
  EXPECT_THAT((std::vector{emoji.word, emoji.key, emoji.left, emoji.right, emoji.picture, emoji.words.at(1)}),
              ElementsAre("A B", "K", "L", "R", "7", "B"));
  EXPECT_FALSE(GameData::GetEmojiQuestion(2));

  PutLevels("DailyChallenge", {kRiddle + "<ID>11</ID>", kRiddle + "<ID>12</ID>"});
  // With two levels, index 3 is the first again and index 6 the second, as (6 - 1) % 2 = 1. Index
  // 0 is refused, not wrapped.
  for (const auto& [index, id] : {std::pair{1, 11}, {2, 12}, {3, 11}, {6, 12}}) {
    EXPECT_EQ(GameData::GetDailyQuestion(index).value().id, id) << index;
  }
  EXPECT_FALSE(GameData::GetDailyQuestion(0));
}

TEST_F(LevelsTest, AMissingOrDamagedPictureIsLoggedAndShowsNothing) {
  PutPicture("RiddlesPics/RIVER_BED");
  const Image& image = Spawn<testpic>().object().Add<Image>();
  Step();
  EXPECT_EQ(image.sprite.Name(), "RiddlesPics/RIVER_BED");

  // The first 200 bytes of a real picture, so the file is found but cannot be decoded.
  PutAsset("EmojiPics/cut.webp", files::Read(assets.Path("RiddlesPics/RIVER_BED.webp")).value().substr(0, 200));
  EXPECT_FALSE(WebpResources::GetEmojiPic("cut"));
  // The picture exists under "RiddlesPics", but phrase pictures are not looked for there.
  EXPECT_FALSE(WebpResources::GetPhrasePic("RIVER_BED"));
  EXPECT_EQ(log.Count("Webp Load Error : "), 2);
}

}  // namespace
}  // namespace vx
