/*
 * Tests the board where letters move from keys to slots and back, with its colours, bonus slots,
 * word locks and mirrored layout. KeyParent and ValueParent hold the two sides, and a filled slot
 * remembers which key its letter came from. The last test taps at random and checks after each
 * move that both sides still agree and could be stored. Tests set Total_RiddlesPass to 6 or 12
 * where bonus slots are wanted.
 */
#include <set>

#include "core/state/MPlayerPrefs.h"
#include "platform/Random.h"
#include "play/riddle/Riddles.h"

namespace vx::riddles {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The numbers of the slots marked for a bonus, in the order of the board.
std::vector<int> BonusSlots() {
  std::vector<int> marked;
  for (const auto& slot : ValueParent::single->valueList) {
    if (slot->bonusKey) marked.push_back(slot->valuenum);
  }
  return marked;
}

TEST(LetterBoard, LettersGoToTheFirstEmptySlotAndBackToTheirKeys) {
  Play game = Play::AtLevel(kCandle);
  EXPECT_FALSE(game.CanTap("Reset"));
  const std::string keys = board::FreeKeys();
  game.TakeSounds();
  board::Type(game, "CNA");
  board::TapSlot(game, 1);
  // The second tap hits a slot that is already empty. It must do nothing, which the single outs
  // among the sounds confirms.
  board::TapSlot(game, 1);
  EXPECT_EQ(board::Slots(), "C_A___");
  EXPECT_TRUE(Slot(1).light->IsShown());
  board::Type(game, "LE");
  // L fills the gap at the second slot, and E goes to the fourth, the next empty one after the A.
  EXPECT_EQ(board::Slots(), "CLAE__");
  EXPECT_THAT(game.TakeSounds(), ElementsAre("ins", "ins", "ins", "outs", "ins", "ins"));

  game.Tap("Reset");
  EXPECT_EQ(board::Slots(), "______");
  EXPECT_EQ(board::FreeKeys(), keys);
}

TEST(LetterBoard, AWrongAnswerFlashesRedUnlessALetterIsTakenBackAtOnce) {
  Play game = Play::AtLevel(kSock).WithCoins(15);
  game.Tap("searchbtn");
  // With the revealed S this gives SKCO, full but wrong.
  board::Type(game, "KCO");
  game.TakeSounds();
  game.Wait(1);
  EXPECT_THAT(game.TakeSounds(), ElementsAre("fail"));
  EXPECT_EQ(Slot(0).colorstate, SlotColor::Green);
  // C is in its right place here, yet it turns red: the whole answer is marked as wrong, except
  // for the revealed letter, which stays green.
  EXPECT_EQ(Slot(2).colorstate, SlotColor::Red);
  EXPECT_THAT(game.TakeEvents(), Contains("English wrong_group_0=11"));

  board::TapSlot(game, 3);
  EXPECT_EQ(Slot(2).colorstate, SlotColor::Normal);
  board::Type(game, "O");
  // The board is full and wrong again, but a letter is taken back before the flash, which must
  // then not come.
  board::TapSlot(game, 1);
  game.Wait(1);
  EXPECT_EQ(Slot(2).colorstate, SlotColor::Normal);
}

TEST(LetterBoard, AHyphenIsGivenAndCarriesNoBonus) {
  // Several seeds vary which slots are marked. Both bonus coins must come out each time, which
  // would fail if a mark fell on the hyphen.
  for (const std::uint32_t seed : {1, 2, 3, 4, 5, 6}) {
    Play game = Play::AtLevel(kYoYo).With("Total_RiddlesPass", 12).WithSeed(seed);
    board::TapSlot(game, 2);
    EXPECT_EQ(board::Slots(), "__-__");
    board::Type(game, "YOYO");
    game.Wait(1);
    EXPECT_EQ(game.Coins(), 2);
    EXPECT_EQ(Slot(2).colorstate, SlotColor::Normal);
    EXPECT_EQ(Slot(3).colorstate, SlotColor::Green);
  }
}

TEST(LetterBoard, ABonusSlotPaysOnceForItsRightLetterAlsoAcrossARestart) {
  Play game = Play::AtLevel(kCandle).With("Total_RiddlesPass", 6);
  game.Wait(0);
  const std::vector<int> marked = BonusSlots();
  ASSERT_EQ(marked.size(), 2);
  const int first = marked[0];
  const std::string answer = "CANDLE";
  // Right letters up to the first marked slot, then E there. E is right in the last slot alone,
  // and with two marks the first cannot be the last, so this is always a wrong letter.
  board::Type(game, answer.substr(0, first) + "E");
  EXPECT_EQ(Slot(first).colorstate, SlotColor::Red);
  EXPECT_EQ(game.Coins(), 0);
  board::TapSlot(game, first);
  board::Type(game, answer.substr(first, 1));
  EXPECT_EQ(game.Coins(), 1);

  game.Restart();
  // The paid slot is locked, so this tap must not free its letter. Otherwise the slot could be
  // filled and paid again.
  board::TapSlot(game, first);
  EXPECT_EQ(BonusSlots(), marked);
  EXPECT_TRUE(Slot(first).isHint);
  board::Solve(game);
  EXPECT_EQ(game.Coins(), 2);
}

TEST(LetterBoard, OnlyTheNewestLevelAfterEverySixthRiddleHasBonusSlots) {
  // No riddle passed yet, a count that is no multiple of six, and a fitting count on a level that
  // is merely replayed.
  for (const auto& [passes, highest] : {std::pair{0, kCandle}, {7, kCandle}, {6, kCandle + 1}}) {
    Play game = Play::AtLevel(kCandle).With("Total_RiddlesPass", passes).With("EnglishLevel", highest);
    game.Wait(0);
    EXPECT_THAT(BonusSlots(), IsEmpty());
  }
}

TEST(LetterBoard, RemovingLettersKeepsAKeyForALetterThatABonusSlotAlsoHolds) {
  for (const std::uint32_t seed : {1, 2, 3}) {
    Play game = Play::AtLevel(kOnion).WithCoins(35).WithSeed(seed);
    game.Wait(0);
    // The mark is set by hand on the first slot, so the O typed there is right and stays. ONION
    // still needs its second O, which the removal must leave among the keys.
    Slot(0).SetBonusState(true);
    board::Type(game, "O");
    game.Tap("deletebtn");
    EXPECT_EQ(board::FreeKeys(), "INNO");
  }
}

TEST(LetterBoard, AWordTypedRightLocksWhereTheBoardAsksForThat) {
  Play game = Play::AtLevel(kIceCream);
  game.Wait(0);
  ValueParent::single->locksWords = true;
  // The slots read ICMCRE, then _C_CRE after two letters are taken back, then ICECRE. ICE is now
  // complete and locked, so Reset clears just the letters after it.
  board::Type(game, "ICMCRE");
  board::TapSlot(game, 0);
  board::TapSlot(game, 2);
  board::Type(game, "IE");
  game.Tap("Reset");
  EXPECT_EQ(board::Slots(), "ICE_____");
  board::Solve(game);
  EXPECT_TRUE(ValueParent::single->iscompleted);
}

TEST(LetterBoard, ArabicIsMirrored) {
  Play game = Play::AtLevel(kCandle);
  game.Wait(0);
  const Vec2 key = KeyParent::single->keybtnList[0]->position;
  MPlayerPrefs::SetLanguage("Arabic");
  // The layout is made in Init, so both sides are set up again after the language changes. The
  // first slot of the three then stands on the right.
  KeyParent::single->Init(GameControl::single->key);
  ValueParent::single->Init("نار");
  EXPECT_EQ(KeyParent::single->keybtnList[0]->position, Vec2(-key.x, key.y));
  EXPECT_EQ(Slot(0).position, Vec2(110, 0));
}

/// The board could be stored and played to its end, and no key is lost in a slot that does not hold it.
void ExpectSoundBoard() {
  const ValueParent& slots = *ValueParent::single;
  const KeyParent& keys = *KeyParent::single;
  BoardSave record;
  record.SetAnswer(GameControl::single->answer);
  keys.WriteTo(record);
  slots.WriteTo(record);
  // Flaw returns null for a record that can be stored, so both sides are written into one record
  // and judged together.
  ASSERT_STREQ(record.Flaw(), nullptr) << board::Slots();

  std::set<int> held;
  for (const auto& slot : slots.valueList) {
    // Collects the keys that the filled slots name as their origin. A key that is clicked but not
    // among them would have lost its letter.
    if (!slots.answer_In[slot->valuenum].empty()) held.insert(slot->from);
  }
  for (int i = 0; i < keys.count(); ++i) ASSERT_TRUE(!keys.keybtnList[i]->isClicked() || held.contains(i));
}

/// Once the animations are over, the faces show the state.
void ExpectBoardAtRest() {
  for (const auto& slot : ValueParent::single->valueList) {
    // The comparison relies on book being 1 for a filled slot and 0 for an empty one, which are
    // also the scales of a face at rest.
    EXPECT_NEAR(slot->colorImg->object().scale.x, ValueParent::single->book[slot->valuenum], 0.001);
    if (!ValueParent::single->book[slot->valuenum]) {
      EXPECT_EQ(slot->colorstate, SlotColor::Normal);
    }
  }
  for (int i = 0; i < KeyParent::single->count(); ++i) {
    const Object& face = KeyParent::single->keybtnList[i]->colorImg->object();
    // The comparison yields 1 for a free key and 0 for any other, the scale its face must have
    // come to.
    EXPECT_NEAR(face.CanvasPose().scale.x, KeyParent::single->key_active[i] == KeyState::Free, 0.001);
    EXPECT_EQ(face.position, Vec2());
  }
}

TEST(LetterBoard, FranticTappingNeverCorruptsIt) {
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    // Picks the level by the remainder, so 24 seeds give eight runs each: seed 1 plays kIceCream,
    // seed 2 kYoYo and seed 3 kOnion.
    const int level = std::array{kOnion, kIceCream, kYoYo}[seed % 3];
    Play game = Play::AtLevel(level).WithCoins(5000).With("Total_RiddlesPass", 6).WithSeed(seed);
    Harness& harness = game.harness();
    Random random(seed);
    const auto tap = [&](const Object& target) {
      const Vec2 pixel = harness.game.stage.viewport.CanvasToScreen(target.CanvasPosition());
      // Both events are queued without a step, so taps can pile up and be handled in the same
      // frame.
      harness.game.stage.input.Push(PointerEvent{PointerEvent::Phase::Down, pixel});
      harness.game.stage.input.Push(PointerEvent{PointerEvent::Phase::Up, pixel});
    };

    for (int move = 1; move <= 300 && !ValueParent::single->iscompleted; ++move) {
      // Of 100 rolls, 58 tap a key, 36 a slot, 3 Reset, 2 searchbtn and 1 deletebtn. Keys outweigh
      // slots, so the board tends to fill up.
      const int roll = random.Int(0, 100);
      if (roll < 58) {
        tap(KeyParent::single->keybtnList[random.Int(0, KeyParent::single->count())]->object());
      } else if (roll < 94) {
        tap(Slot(random.Int(0, ValueParent::single->Length())).object());
      } else {
        tap(*GameControl::single->BtnsTrans->Find(roll < 97 ? "Reset" : roll < 99 ? "searchbtn" : "deletebtn"));
      }
      // Sometimes several taps fall into one frame.
      for (int frames = random.Int(0, 4); frames > 0; --frames) harness.Step();
      // A failed ASSERT leaves just the helper it stands in; this wrapper ends the test too, at
      // the first bad move.
      ASSERT_NO_FATAL_FAILURE(ExpectSoundBoard());
      // The state is checked after every move, even in mid-animation. The faces are compared at
      // each 25th, after a pause that lets them settle.
      if (move % 25 != 0) continue;
      game.Wait(1.2);
      ExpectBoardAtRest();
    }
    game.Wait(0.1);
    // The random taps may have solved the riddle already. If not, the board must still be
    // solvable, whatever was done to it.
    if (!ValueParent::single->iscompleted) board::Solve(game);
    EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), level + 1);
  }
}

}  // namespace
}  // namespace vx::riddles
