/*
 * Lays out the words of a sentence as boxes in centred rows and checks their widths, their places
 * and the caret. Widths come from a table of letter widths, which the last test measures from a
 * real font and reads back. Each test goes through the same two calls, setting the words and then
 * building the grid.
 */
#include "core/CoreTest.h"
#include "riddle/sentence/SentenceLayout.h"
#include "riddle/sentence/TextFontSize.h"

namespace vx {
namespace {

using testing::ElementsAre;

/// With the margin of 50, "W" makes a box 200 wide and "WW" one of 350.
class SentenceLayoutTest : public CoreTest {
 protected:
  SentenceLayoutTest() {
    // X stands after the blank line and is not taken at 999; the box test expects 43 for it.
    PutAsset("FontSize/Test.txt", "W\t150\nI\t20\n\nX\t999");
    layout = Spawn<SentenceLayout>();
    layout->xMax = 420;
    layout->dx = 20;
    layout->dy = 100;
    layout->line = layout->object().AddChild("Caret");
    layout->sentenceItem = [](Object& parent) -> Object& {
      auto& item = parent.AddChild("Box").Add<SentenceItem>();
      item.vText = item.object().AddChild("Text").Add<Label>("", TextStyle{.size = 30, .font = "Test"});
      item.colorImg = item.object().AddChild("Face").Add<Image>();
      item.backImg = item.object().AddChild("Back").Add<Image>();
      return item.object();
    };
  }

  // The result refers to the layout's own list, so the next call overwrites it.
  const std::vector<Vec2>& Lay(const std::vector<std::string>& words) {
    layout->SetSentenceItems(words);
    layout->InitGrid(true);
    return layout->gridPositions;
  }
  float CaretFor(int slot) {
    layout->UpdateLine(slot);
    return layout->line->position.x;
  }

  Ref<SentenceLayout> layout;
};

TEST_F(SentenceLayoutTest, BoxesAreSizedFromTheTableAndDrawnAtTheirFontSize) {
  Lay({"I", "WI", "WX"});
  // "I" would need only 20 + 50 = 70 but gets 115, the least width. Drawn at size 30 the box for
  // "WI" is 110 wide, half of its 220.
  EXPECT_THAT(layout->xsizeList, ElementsAre(115, 220, 150 + 43 + 50));
  EXPECT_EQ(layout->items[1]->object().size, Vec2(110, 57.5f));
}

TEST_F(SentenceLayoutTest, RowsAreCentredAndAFourthGoesBelowTheThird) {
  // Two boxes and their gap take 200 + 20 + 200 = 420, which just fits xMax, so "WW" opens a new
  // row.
  EXPECT_THAT(Lay({"W", "W", "WW"}), ElementsAre(Vec2(-110, 50), Vec2(110, 50), Vec2(0, -50)));
  EXPECT_THAT(Lay({"WWW", "WW", "WW", "W"}), ElementsAre(Vec2(0, 100), Vec2(0, 0), Vec2(0, -100), Vec2(0, -200)));
  EXPECT_THAT(Lay({"W"}), ElementsAre(Vec2(0, 0)));
  EXPECT_FALSE(layout->items[1]->object().IsActive());
}

TEST_F(SentenceLayoutTest, WordsCloseUpOverEmptySlotsAndTheCaretMarksTheNext) {
  layout->xMax = 1000;
  // The empty slot shifts both boxes 10 to the left of where two words alone would stand. They
  // leave the gap from -20 to 0, and the caret goes to its middle.
  EXPECT_THAT(Lay({"W", "", "W"}), ElementsAre(Vec2(-120, 0), testing::_, Vec2(100, 0)));
  EXPECT_EQ(CaretFor(1), -10);
  Lay({"", "W"});
  EXPECT_EQ(CaretFor(0), -120);
  Lay({"", ""});
  EXPECT_EQ(CaretFor(0), 0);
  Lay({"W", "W"});
  CaretFor(1);
  EXPECT_FALSE(layout->line->IsActive());
}

TEST_F(SentenceLayoutTest, WordsAndCaretCanRunFromRightToLeft) {
  layout->xMax = 1000;
  layout->direction = -1;
  EXPECT_THAT(Lay({"W", "W", ""}), ElementsAre(Vec2(120, 0), Vec2(-100, 0), testing::_));
  EXPECT_EQ(CaretFor(2), -210);
}

TEST_F(SentenceLayoutTest, AMeasuredTableReadsBack) {
  options.assetsDir = VEXTORA_ASSETS_DIR;
  Restart();
  auto& measurer = Spawn<TextFontSize>();
  measurer.object().Add<Label>("", TextStyle{.size = 60, .font = "ARLRDBD"});
  const float packed = TextFontSize::GetSentenceSize("AIWZ", "ARLRDBD");
  measurer.StartCheckSize();
  Wait(1);

  // The measured table is stored under another name, so the second reading cannot come from the
  // packed one.
  PutAsset("FontSize/Measured.txt", files::Read(data.Path("ARLRDBD.txt")).value());
  options.assetsDir = assets.Path();
  Restart();
  EXPECT_NEAR(TextFontSize::GetSentenceSize("AIWZ", "Measured"), packed, 0.5);
}

}  // namespace
}  // namespace vx
