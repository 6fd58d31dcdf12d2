/*
 * Checks pictures made from recipes, mostly by packing the fixture and looking at the files, once
 * by reading a recipe straight into marks. Between them the tests cover where marks land, when a
 * picture is painted again and when two languages share one.
 */
#include <webp/decode.h>

#include <algorithm>

#include "engine/Owned.h"
#include "pack/PackFixture.h"
#include "pack/PicturePacker.h"

namespace vx {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

TEST(Pictures, ARecipeIsPaintedWhereItSaysOnAClearGround) {
  const PackFixture pack;
  pack.Write("phrase.txt", R"(🍎 at -300,200; box 200,20 at 300,-100 turn 90 blue; "I" size 300 green | A)");
  ASSERT_THAT(pack.Run(), IsEmpty());

  const std::string file = pack.Asset("PhrasePics/A.webp");
  int width = 0;
  int height = 0;
  const Owned<std::uint8_t, WebPFree> pixels(
      WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &width, &height));
  ASSERT_EQ(Vec2(width, height), kPhrasePictures.size);
  const auto strongestChannel = [&](int x, int y) {
    // Recipes count from the centre with y upwards, but rows run down from the top, so y is
    // subtracted from half the height.
    const std::uint8_t* pixel = pixels.get() + 4 * ((height / 2 - y) * width + width / 2 + x);
    return pixel[3] == 0 ? '-' : "rgb"[std::max_element(pixel, pixel + 3) - pixel];
  };
  EXPECT_EQ(strongestChannel(-300, 200), 'r');
  EXPECT_EQ(strongestChannel(0, 0), 'g');
  // Turned by 90, the box of 200 by 20 reaches from y -200 to 0 at x 300. This point is inside
  // only if it was turned; the next one only if it was not.
  EXPECT_EQ(strongestChannel(300, -180), 'b');
  EXPECT_EQ(strongestChannel(380, -100), '-');
}

TEST(Pictures, ARunIsCentredOnItsPlaceAndLeavesAGapForABlank) {
  // The blank takes a place but makes no mark. Sizes grow 40, 60, 90 and the steps 100, 150, so
  // the marks are 250 apart with their middle at 10.
  const std::vector<Mark> marks = ReadRecipe(R"("A ;" at 10,20 size 40 spell 100,0 grow 1.5)", kPhrasePictures);
  ASSERT_THAT(marks, SizeIs(2));
  EXPECT_EQ(marks[0].at, Vec2(-115, 20));
  EXPECT_EQ(marks[1].at, Vec2(135, 20));
  EXPECT_EQ(marks[1].text, ";");
  EXPECT_EQ(marks[1].size, 90);
}

TEST(Pictures, OnlyAChangedOrMissingPictureIsPaintedAgain) {
  const PackFixture pack;
  ASSERT_THAT(pack.Run(), IsEmpty());
  // The text is no picture, so finding it again proves that an unchanged recipe leaves its file
  // alone.
  files::Write(pack.AssetFile("RiddlesPics/RIVER_BED.webp"), "kept");
  files::Write(pack.AssetFile("PhrasePics/BIG_DEAL.webp"), "stale");
  files::Remove(pack.AssetFile("emojiIcon/English.webp"));
  pack.Write("phrase.txt", R"("DEAL" size 25 | BIG DEAL)");

  ASSERT_THAT(pack.Run(), IsEmpty());
  EXPECT_EQ(pack.Asset("RiddlesPics/RIVER_BED.webp"), "kept");
  EXPECT_THAT(pack.Asset("PhrasePics/BIG_DEAL.webp"), StartsWith("RIFF"));
  EXPECT_THAT(pack.Asset("emojiIcon/English.webp"), StartsWith("RIFF"));
}

TEST(Pictures, LanguagesShareTheEmojiPictureOfARecipe) {
  PackFixture pack;
  pack.AddLanguage("Russian");
  pack.Write("emoji/Russian.txt", "🔥 + 🐶 | ХОТ ДОГ | ХОТ | ДОГ");
  ASSERT_THAT(pack.Run(), IsEmpty());
  const std::vector<std::string> pictures = files::List(pack.AssetFile("EmojiPics"));
  ASSERT_THAT(pictures, SizeIs(1));
  // The level's ID is the picture's file name without its ending.
  EXPECT_THAT(pack.Deciphered("Emoji/Russian.txt"), HasSubstr(pictures[0].substr(0, pictures[0].find('.')) + "</ID>"));
}

}  // namespace
}  // namespace vx
