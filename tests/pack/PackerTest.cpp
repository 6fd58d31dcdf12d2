/*
 * Packs the small content folder of PackFixture after changing it, and checks either the refusals
 * that come back or the assets that were written. The first tests cover mistakes, which must be
 * named by file and line and leave no assets behind. The later ones read packed levels, texts,
 * pictures and width tables, partly through outside tools such as openssl and the WebP decoder, so
 * that the packer is not only checked by its own code.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <webp/decode.h>

#include <cstdlib>
#include <map>

#include "engine/Owned.h"
#include "pack/PackFixture.h"
#include "platform/Strings.h"

namespace vx {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// std::system returns a wait status, from which WEXITSTATUS takes the exit code. The command goes
// through a shell, so callers put paths in quotes.
int Shell(const std::string& command) { return WEXITSTATUS(std::system(command.c_str())); }

TEST(Packer, RefusesAMistakeByFileAndLineAndWritesNothing) {
  const std::string main = "levels/English.txt";
  const struct {
    std::string file;
    std::string addedLine;
    int line;
    std::string reason;
  } kCases[] = {
      {main, "riddle | Q | EGG | EGNUTS", 3, "cannot spell"},
      {main, "riddle | Q | Egg", 3, "no key has the letter \"g\""},
      {main, "riddle | Q | EGG | EGGNU7", 3, "no key has the letter \"7\""},
      {main, "riddle | Q | -", 3, "no letters"},
      {main, "riddle | Q | HOT  DOG", 3, "two blanks"},
      {main, "riddle | Q | STRAWBERRY JAM", 3, "does not fit"},
      {main, "riddle | Q | GREAT WHITE SHARK", 3, "does not fit"},
      {main, "riddle | Q | A B C D E", 3, "does not fit"},
      {main, "riddle | Q | EGG | 7", 3, "off-centre"},
      {main, "riddle | Q | EGG | EGGNUTS", 3, "off-centre"},
      {main, "riddle | Q | YO-YO A | 6", 3, "not more than the answer's 7"},
      {main, "riddle | Q | ABCD EFGHI JKLMN OPQR", 3, "not more than the answer's 21"},
      {main, "riddle | UP EARLY? | LARK", 3, "repeated from"},
      {main, "choice | Q | Red | Blue | Green | red", 3, "\"red\" is repeated"},
      {main, "choice | Q | Red | Blue | Green", 3, "expected: choice"},
      {main, "sentence | Q | A B C D E F G H I J K | L", 3, "not 11"},
      {main, "sentence | Q | A\tB | C", 3, "tab"},
      {main, "riddle | | EGG", 3, "field 2 is empty"},
      {main, "riddle | \xff | EGG", 3, "not UTF-8"},
      {main, "puzzle | Q | EGG", 3, "not \"puzzle\""},
      {main, "riddle | \U00013000? | EGG", 3, "lack a glyph"},
      {"texts/English/shop.txt", "Buy = \U00013000", 1, "lack a glyph"},
      {"levels/English_St.order", "1 2", 1, "from 1 to 1"},
      {"levels/English_St.order", "1 1-1", 1, "listed twice"},
      {"picture.txt", "X | FINGERPRINT", 2, "does not fit"},
      {"picture.txt", "X | GREAT WHITE SHARK", 2, "does not fit"},
      {"phrase.txt", "X | YO-YO", 2, "hyphen"},
      {"emoji/English.txt", "🔥 + 🐶 | SAUSAGE | A | B", 2, "repeated from"},
      {"picture.txt", "🌊 + 🛏️ | RIVER BED", 2, "already has a picture"},
      {"picture.txt", "SUN + 🌼 | A", 2, "SUN is not an emoji"},
      {"picture.txt", "🐝 + 🌼 🌼 | A", 2, "expected +"},
      {"picture.txt", "🐝 + | A", 2, "ends too early"},
      {"picture.txt", "🐝 + \U0001FAFF | A", 2, "lack a glyph"},
      {"picture.txt", "🐝 + 🌼🌼 | A", 2, "not one emoji"},
      {"phrase.txt", "\"UP at 0,0 | A", 2, "not closed"},
      {"phrase.txt", "\"UP\" mauve | A", 2, "\"mauve\" is not a colour"},
      {"phrase.txt", "\"UP\" at 10 | A", 2, "not a pair"},
      {"phrase.txt", "🐝 size 400 | A", 2, "from 1 to 240"},
      {"phrase.txt", "\"UP\" at 0,270 | A", 2, "cut by the frame"},
      {"phrase.txt", "\"UP\" repeat 2 2000,0 | A", 2, "outside the frame"},
      {"daily.txt", "Up early? | LARK", 2, "levels/English.txt:2"},
      {"quiz/English.txt", "Q | One | Two | Two | Three", 2, "\"Two\" is repeated"},
      {"texts/English/shop.txt", "Good = Fine", 1, "texts/English/common.txt:3"},
      {"texts/English/shop.txt", "Buy =", 1, "expected: key = text"},
  };
  for (const auto& [file, addedLine, line, reason] : kCases) {
    SCOPED_TRACE(addedLine);
    // A new folder for each case keeps the mistakes apart, so exactly one refusal is expected. The
    // fixture can be const because Append changes files on disk and no member.
    const PackFixture pack;
    pack.Append(file, addedLine);
    EXPECT_THAT(pack.Run(), ElementsAre(AllOf(StartsWith(fmt::format("{}:{}: ", pack.ContentFile(file), line)),
                                              HasSubstr(reason))));
    // The empty name stands for the assets folder itself, which must not even have been made.
    EXPECT_FALSE(files::Exists(pack.AssetFile("")));
  }
}

TEST(Packer, RefusesATranslationThatLacksAKeyOrAPlaceholder) {
  PackFixture pack;
  pack.AddLanguage("Dutch");
  pack.Append("texts/English/shop.txt", "Buy = Buy");
  pack.Write("texts/Dutch/common.txt", strings::Replaced(PackFixture::kTexts, "{0}", "{1}"));
  // A missing key is reported where the English text stands, a differing placeholder where the
  // translation stands.
  EXPECT_THAT(pack.Run(), ElementsAre(HasSubstr("English/shop.txt:1: the key \"Buy\" is missing from texts/Dutch/shop"),
                                      HasSubstr("Dutch/common.txt:5: the placeholders differ")));
}

TEST(Packer, RefusesALanguageWithoutItsOwnContentAndAFileOfNoLanguage) {
  // The first entry spells out std::pair because the element type of the list cannot be deduced
  // from bare braces.
  for (const auto& [own, stray] : {std::pair{"levels/Dutch.txt", "levels/Duch.txt"},
                                   {"quiz/Dutch.txt", "quiz/Duch.txt"},
                                   {"texts/Dutch", "texts/Duch"}}) {
    PackFixture pack;
    pack.AddLanguage("Dutch");
    // One rename makes two mistakes: a file that belongs to no language, and a language without
    // its file. Both must be reported, the stray one first.
    std::filesystem::rename(pack.ContentFile(own), pack.ContentFile(stray));
    EXPECT_THAT(pack.Run(), ElementsAre(pack.ContentFile(stray) + ": it is named after no language",
                                        StartsWith(pack.ContentFile(own) + ": ")));
  }
}

TEST(Packer, TheProgramPrintsEveryRefusalAndFails) {
  const PackFixture pack;
  pack.Append("daily.txt", "One | egg\nTwo | ham");
  const std::string log = pack.ContentFile("log");
  EXPECT_EQ(
      Shell(fmt::format("'{}' '{}' '{}' 2>'{}'", VEXTORA_PACK_PROGRAM, pack.ContentFile(""), pack.AssetFile(""), log)),
      1);
  EXPECT_THAT(files::Read(log).value(), AllOf(HasSubstr("daily.txt:2: "), HasSubstr("daily.txt:3: ")));
}

TEST(Packer, ALevelFileDeciphersWithTheOpensslProgram) {
  const PackFixture pack;
  // The given keys are out of order on purpose. The packer puts the answer's letters first, YOYO,
  // and then what is left of OOTYYS, which is T and S.
  pack.Append("levels/English.txt", "riddle | Salt & <pepper>? | YO-YO | OOTYYS");
  ASSERT_THAT(pack.Run(), IsEmpty());

  const std::string stored = pack.Asset("Level/English.txt");
  const std::string scratch = pack.AssetFile("scratch");
  // The last nine characters of the stored text are not part of the base64 and must go before
  // openssl reads it; -A takes the rest as one long line.
  files::Write(scratch + ".64", stored.substr(0, stored.size() - 9));
  ASSERT_EQ(Shell(fmt::format("openssl base64 -d -A -in '{0}.64' -out '{0}.aes'", scratch)), 0);

  std::string bytes = files::Read(scratch + ".aes").value();
  // The first byte and the last but one are stored in each other's place. The same swap puts them
  // back, and it must come before deciphering.
  std::swap(bytes.front(), bytes[bytes.size() - 2]);
  files::Write(scratch + ".aes", bytes);
  std::string key;
  // Each letter becomes two bytes, its code and a zero, as in UTF-16 with the low byte first: A
  // gives 4100. Eight letters fill the 16 bytes of an AES-128 key.
  for (const char letter : std::string_view(VEXTORA_CONTENT_KEY)) key += fmt::format("{:02x}00", letter);
  // The key also serves as the initialisation vector, hence {1} twice.
  ASSERT_EQ(Shell(fmt::format("openssl aes-128-cbc -d -K {1} -iv {1} -in '{0}.aes' -out '{0}.xml'", scratch, key)), 0);

  // The comment line is not counted, so this is level 2. The question is escaped for XML, and the
  // hyphen stays in the answer but gets no key.
  EXPECT_THAT(files::Read(scratch + ".xml").value(),
              HasSubstr("<Level-2><FORM>FILL IN</FORM><Question>Salt &amp; &lt;pepper&gt;?</Question>"
                        "<Answer>YO-YO</Answer><Key>YOYOTS</Key></Level-2>"));
}

TEST(Packer, ALanguageUsesItsOwnLevelsAndAlphabetAndDanishNeedsNoQuiz) {
  PackFixture pack;
  pack.AddLanguage("Russian");
  pack.AddLanguage("Danish");
  files::Remove(pack.ContentFile("quiz/Danish.txt"));
  // The last letter is written as И and a combining breve, and the line ends as on Windows. It
  // must be read as the single letter Й, so that 8 keys leave 5 to add to the 3 of the answer.
  pack.Write("levels/Russian.txt", "riddle | Q | ЧАИ\u0306 | 8\r\n");
  ASSERT_THAT(pack.Run(), IsEmpty());

  // The letters are listed as alternatives because each takes two bytes in UTF-8, which a bracket
  // expression might match one by one.
  EXPECT_THAT(pack.Deciphered("Level/Russian.txt"), ContainsRegex("<Key>ЧАЙ(О|Е|А|И|Н|Т|С|Р|Й){5}</Key>"));
  // Without an order file, the variant holds the same levels as the main file.
  EXPECT_EQ(pack.Deciphered("Level/English_Selected.txt"), pack.Deciphered("Level/English.txt"));
  for (const char* file : {"TriviaMode45/Danish.txt", "DailyChallenge/Danish.txt"}) {
    // With no quiz of its own, Danish gets the English question in both files.
    EXPECT_EQ(pack.Deciphered(file), "1\tLegs of a bee?\tSix\tTwo\tFour\tEight\n");
  }
}

TEST(Packer, AnOrderingPutsTheListedLevelsFirst) {
  const PackFixture pack;
  pack.Write("levels/English.txt", "riddle|a|A\nriddle|b|B\nriddle|c|C\nriddle|d|D\nriddle|e|E\n");
  // Numbers and ranges refer to the levels as written, from 1. Here 5 and 2-3 bring e, b and c to
  // the front, a and d follow in their old order, and all are numbered anew.
  pack.Write("levels/English_St.order", "5\n2-3\n");
  ASSERT_THAT(pack.Run(), IsEmpty());
  EXPECT_THAT(pack.Deciphered("Level/English_St.txt"),
              ContainsRegex("Level-1.*>e<.*>b<.*>c<.*>a<.*>d<.*Level-5></Levels"));
}

TEST(Packer, TextsArePackedByTableAndARenamedTableLeavesNothingBehind) {
  const PackFixture pack;
  // In a raw string \n is a backslash and an n, which the packer must turn into a line break. The
  // text also holds =, | and quotes, so only the first = may end the key.
  pack.Write("texts/English/old.txt", R"(Get 10 = <color=#ffffff>"Get"</color>\nthem | now)");
  ASSERT_THAT(pack.Run(), IsEmpty());
  EXPECT_EQ(nlohmann::json::parse(pack.Asset("Localization/English/old.json"))["Get 10"],
            "<color=#ffffff>\"Get\"</color>\nthem | now");

  // Packing again into the same folder must remove old.json, or the game's folder would still hold
  // a table that has no source.
  std::filesystem::rename(pack.ContentFile("texts/English/old.txt"), pack.ContentFile("texts/English/new.txt"));
  ASSERT_THAT(pack.Run(), IsEmpty());
  EXPECT_THAT(files::List(pack.AssetFile("Localization/English")), ElementsAre("common.json", "new.json"));
}

TEST(Packer, PicturesAreLetteredFromTheLanguagesOwnTexts) {
  PackFixture pack;
  pack.AddLanguage("Dutch");
  pack.Write("texts/Dutch/common.txt", strings::Replaced(PackFixture::kTexts, "Good = C", "Good = Goed"));
  ASSERT_THAT(pack.Run(), IsEmpty());
  // The RIFF check comes along because a missing picture reads as empty and would also differ from
  // the English one.
  EXPECT_THAT(pack.Asset("Language/Dutch/title/good.webp"),
              AllOf(StartsWith("RIFF"), testing::Ne(pack.Asset("Language/English/title/good.webp"))));
}

TEST(Packer, LongWordsAndTallScriptsStayInsideTheirPicture) {
  const PackFixture pack;
  // Thai and Hindi put marks above and below their letters, and the German text is much longer
  // than the usual praise.
  pack.Write("texts/English/common.txt", "Excellent = ยอดเยี่ยม\nGreat = बहुत\nGood = Ausgezeichnet gemacht\nNext = N");
  ASSERT_THAT(pack.Run(), IsEmpty());

  for (const std::string name : {"excellent", "great", "good", "title/excellent", "title/great", "title/good"}) {
    const std::string file = pack.Asset("Language/English/" + name + ".webp");
    int width = 0;
    int height = 0;
    const Owned<std::uint8_t, WebPFree> pixels(
        WebPDecodeARGB(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &width, &height));
    ASSERT_TRUE(pixels) << name;
    // WebPDecodeARGB puts alpha first among the four bytes of a pixel, so no offset is added.
    const auto alpha = [&](int x, int y) { return pixels.get()[4 * (y * width + x)]; };
    // Alpha is never negative, so the sum is 0 only if every pixel along the four edges is clear.
    // Corners are counted twice, which does no harm.
    int inkOnTheEdge = 0;
    for (int x = 0; x < width; ++x) inkOnTheEdge += alpha(x, 0) + alpha(x, height - 1);
    for (int y = 0; y < height; ++y) inkOnTheEdge += alpha(0, y) + alpha(width - 1, y);
    EXPECT_EQ(inkOnTheEdge, 0) << name;
  }
}

TEST(Packer, WidthTablesCoverTheSentencesAndGiveAMarkNoWidthOfItsOwn) {
  const PackFixture pack;
  // Ж stands only in the extra words, so the table must cover those as well as the answer.
  pack.Append("levels/English.txt", "sentence | Q | IT'S ดี | Ж");
  ASSERT_THAT(pack.Run(), IsEmpty());

  std::map<std::string, float> widths;
  for (const std::string& line : strings::Split(pack.Asset("FontSize/ARLRDBD.txt"), '\n')) {
    const std::vector<std::string> fields = strings::Split(line, '\t');
    // at() throws on a line without a tab, so a malformed table fails the test here.
    widths[fields.at(0)] = strings::ToFloat(fields.at(1)).value();
  }
  EXPECT_NEAR(widths.at("W"), 60, 10);
  EXPECT_LT(widths.at("'"), 30);
  EXPECT_GT(widths.at("Ж"), widths.at("I"));
  // This Thai vowel sign sits above the letter before it, so it must not move the text on.
  EXPECT_EQ(widths.at("ี"), 0);
}

}  // namespace
}  // namespace vx
