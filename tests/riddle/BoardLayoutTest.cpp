/*
 * Checks where keys, answer slots and display letters stand and how a level is fitted to its
 * screen, mostly by calling the layout functions with plain numbers. Expected places are measured
 * from the centre, as pixels or as multiples of the pitch between neighbours. Only the display
 * letters need a stage, because their place is read from a real object.
 */
#include <gtest/gtest.h>

#include "riddle/board/BoardLayout.h"
#include "riddle/board/Letter.h"
#include "riddle/level/LayoutAdaptive.h"
#include "support/StageTest.h"

namespace vx {
namespace {

// Places such as -5/6 of a pitch have no exact float value, hence the tolerance.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST(BoardLayout, KeysFillOneToThreeRowsAndSpillWhenTheyDoNotDivide) {
  // Six keys make two rows of three, so index 2 ends the upper row at (1, 0.5), or (151, 75.5) at
  // a pitch of 151. The last of 7 keys goes a full pitch below the second row, to -1.5, and the
  // last of 14 goes to -2 in the same way.
  const struct {
    int count;
    int index;
    Vec2 pitches;
  } kCases[]{{5, 0, {-2, 0.5}},     {5, 4, {2, 0.5}},      {6, 2, {1, 0.5}},         {6, 3, {-1, -0.5}},
             {7, 6, {-1.25, -1.5}}, {12, 11, {2.5, -0.5}}, {14, 13, {-5 / 6.0, -2}}, {15, 0, {-2, 1}},
             {15, 7, {0, 0}},       {21, 20, {3, -1}}};
  for (const auto& [count, index, pitches] : kCases) {
    SCOPED_TRACE(testing::Message() << index << " of " << count);
    ExpectNear(KeyPosition(index, count, 151), pitches * 151.0f);
  }
}

TEST(BoardLayout, SlotsStandWordByWord) {
  // Slots are counted through all words, so with {3, 5} slot 3 opens the second word. It stands
  // 145.2 after slot 2, while neighbours within a word are 110 apart: nine slots span 8 * 110 =
  // 880 and begin at -440.
  const struct {
    std::vector<SlotPlace> (*place)(const WordLengths&);
    WordLengths words;
    int slot;
    Vec2 position;
    float scale = 1;
  } kCases[]{
      {RiddleSlotPlaces, {9}, 0, {-440, 0}},
      {RiddleSlotPlaces, {12}, 11, {453.75, 0}, 0.75},
      {RiddleSlotPlaces, {3, 5}, 2, {-182.6, 0}},
      {RiddleSlotPlaces, {3, 5}, 3, {-37.4, 0}},
      {RiddleSlotPlaces, {5, 4}, 0, {-220, 57.5}},
      {RiddleSlotPlaces, {5, 4}, 8, {165, -57.5}},
      {RiddleSlotPlaces, {3, 2, 3}, 4, {237.6, 57.5}},
      {RiddleSlotPlaces, {3, 2, 3}, 5, {-110, -57.5}},
      {RiddleSlotPlaces, {7, 2, 3}, 6, {330, 57.5}},
      {RiddleSlotPlaces, {7, 2, 3}, 7, {-237.6, -57.5}},
      {RiddleSlotPlaces, {5, 4, 1, 2, 2}, 8, {457.6, 57.5}},
      {RiddleSlotPlaces, {5, 4, 1, 2, 2}, 13, {347.6, -57.5}},
      {PictureSlotPlaces, {4}, 0, {-159, 0}},
      {PictureSlotPlaces, {2, 2}, 2, {79.5, 0}},
      {PictureSlotPlaces, {5, 4}, 8, {450.5, 0}},
      {PictureSlotPlaces, {5, 5}, 0, {-212, 63}},
      {PictureSlotPlaces, {8, 3, 2}, 12, {231.75, -63}},
  };
  for (const auto& [place, words, slot, position, scale] : kCases) {
    SCOPED_TRACE(testing::PrintToString(words) + " slot " + std::to_string(slot));
    const SlotPlace actual = place(words).at(slot);
    ExpectNear(actual.position, position);
    EXPECT_FLOAT_EQ(actual.scale, scale);
  }
}

TEST(BoardLayout, OnlyATallBannerLiftsTheLevelAndOnlyAWideScreenShrinksIt) {
  EXPECT_EQ(LayoutAdaptive::FitFor({1080, 1920}, 150).lift, 0);
  EXPECT_NEAR(LayoutAdaptive::FitFor({1080, 1920}, 300).lift, 94.6, 0.01);
  EXPECT_EQ(LayoutAdaptive::FitFor({1080, 1920}, 300).scale, 1);
  EXPECT_NEAR(LayoutAdaptive::FitFor({1200, 1920}, 300).scale, 0.951, 0.001);
}

using DisplayLetters = StageTest;

TEST_F(DisplayLetters, TakeOneLineOrTwo) {
  const struct {
    std::vector<std::string> words;
    int letter;
    int word;
    Vec2 pitches;
  } kCases[]{{{"SUN"}, 0, 0, {-1, 0}},
             {{"CREAM", "TEA"}, 5, 1, {1.75, 0}},
             {{"ROLLER", "COASTER"}, 0, 0, {-2.5, 0.5}},
             {{"ROLLER", "COASTER"}, 12, 1, {3, -0.5}}};
  for (const auto& [words, index, word, pitches] : kCases) {
    auto& letter = Stage::Get().root().AddChild("Letter").Add<Letter>();
    // SetTransform is not given the index, so it must be set on the letter first.
    letter.valuenum = index;
    letter.SetTransform(100, 100, words, word);
    ExpectNear(letter.object().position, pitches * 100.0f);
  }
}

}  // namespace
}  // namespace vx
