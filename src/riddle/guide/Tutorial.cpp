/*
 * Leads a new player through the first levels with a bubble, a spotlight and a pointing hand.
 * `Check` clears away whatever an earlier run left, then `CheckTutorial` reads the stored step and
 * starts at most one of two routines. These look at the board once a frame and go on when its
 * state changes, so the player's own moves drive them. The member `step` runs ahead of the stored
 * one, which is written only when a part is finished or the guide is over.
 */
#include "riddle/guide/Tutorial.h"

#include <algorithm>
#include <set>

#include "core/language/ArabicText.h"
#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "riddle/board/ValueParent.h"
#include "riddle/level/GameControl.h"

namespace vx {
namespace {

constexpr Booster kBoosters[]{Booster::Reveal, Booster::Remove, Booster::Tip, Booster::Skip};
/// The player leaves the guide with at least one of each.
constexpr Booster kGifts[]{Booster::Reveal, Booster::Remove};
constexpr float kDimTime = 0.25f;

int StoredStep() { return MPlayerPrefs::GetInt(PlayerKeyManager::tutorialstep); }
void StoreStep(int step) { MPlayerPrefs::SetInt(PlayerKeyManager::tutorialstep, step); }

// Empty for a level past the last one, and for a level of another form.
std::optional<LevelRecord> RiddleAt(int level) {
  const auto record = level <= GameData::GetLevelCount() ? GameData::GetValue(level) : std::nullopt;
  return record && record->form() == LevelRecord::kFillIn ? record : std::nullopt;
}

/// The bubble fits only between one row of slots and two of keys.
bool LeavesRoomForBubble(int level) {
  const auto riddle = RiddleAt(level);
  return riddle && RiddleSlotPlaces(LengthsOf(strings::Split(riddle->answer(), ' '))).front().position.y == 0 &&
         KeyRows(strings::Length(riddle->key())) <= 2;
}

void SetKeysActive(bool isActive) {
  for (const auto& key : KeyParent::single->keybtnList) key->isActive = isActive;
}

}  // namespace

void Tutorial::Check() {
  // The test panel can change the level in the middle of the guide.
  StopRoutines();
  StopPointing();
  // The stopped routine can no longer clear this itself, and while it is set the back key does not
  // pause.
  GameControl::single->others_isGuide = false;
  tips->object().SetActive(false);
  Buttons->SetActive(true);

  // The guide is built around a fill-in riddle on level 1. Without one it is marked as over and
  // nothing starts.
  if (!RiddleAt(1)) return StoreStep(kOver);
  Log::Info("Start to check tutorial step");
  FlurryMsg::OnLevel1Guide_Start();
  if (!IsTutorialOver() && GameData::playingLevel() <= kLastGuidedLevel) {
    for (const Booster booster : kBoosters) SetCoinMark(booster, false);
  } else {
    SetCoinMark(Booster::Tip, true);
    SetCoinMark(Booster::Skip, true);
  }
  CheckTutorial();
}

// A negative step means over. A stored `kGuided` leads to the booster part, and a lower step
// starts the first part, provided that both the reached and the played level are 1.
void Tutorial::CheckTutorial() {
  step = StoredStep();
  if (step < 0) return Log::Info("{}", step);
  if (GameData::level() > kLastGuidedLevel) return StoreStep(kOver);

  for (const Booster booster : kBoosters) SetCoinMark(booster, true);
  if (step == kGuided) {
    StartRoutine(&Tutorial::tutorial_2_Test);
  } else if (step < kGuided && GameData::level() == 1 && GameData::playingLevel() == 1) {
    // Only here: a level that the guide does not run on must keep its boosters.
    Buttons->SetActive(step != kTapKey);
    StartRoutine(&Tutorial::tutorial_1_Test);
  }
  if (IsArabic()) tips->tipsText->style.align = Align::Right;
  Log::Info("Level {}, End Checkstep {}", GameData::level(), step);
}

Routine Tutorial::tutorial_1_Test() {
  const ValueParent& slots = *ValueParent::single;
  GameControl::single->others_isGuide = true;
  FlurryMsg::OnLevel1Guide_Guide1();
  // The scene's first board is dealt only after this check.
  do {
    co_await NextFrame();
  } while (!slots.IsOpen());

  // The key is pointed out until the first slot holds a letter.
  Step1_Test();
  while (!slots.book[0]) co_await NextFrame();
  StopPointing();

  Step2_Test();
  // A player may just type on, and a letter of a solved board or a locked one cannot be taken back.
  while (slots.book[0] && !slots.iscompleted && !slots.valueList[0]->isHint) co_await NextFrame();
  StopPointing();

  // From here `KeepsKeyOrder` is false.
  step = kGuided;
  GameControl::single->others_isGuide = false;
  // Tops up without adding to a stock: 0 becomes 1, and 3 stays 3.
  for (const Booster gift : kGifts) SetOwnedItems(gift, std::max(1, OwnedItems(gift)));
  // The player may have solved the riddle while the slot was being pointed out, and then there is
  // nothing left to explain.
  if (!slots.iscompleted) {
    ShowAnswer();
    Say("GuideSolve");
  }
  while (!slots.iscompleted) co_await NextFrame();
  // Stored only after the solution, so a player who leaves earlier gets the first part again.
  StoreStep(kGuided);
  tips->Hide();
}

void Tutorial::Step1_Test() {
  FlurryMsg::OnLevel1Guide_Guide2();
  // Must be set before `PointAt`, which fades the spotlight in for this step alone.
  step = kTapKey;
  const KeyParent& keys = *KeyParent::single;
  const auto letter = std::ranges::find(keys.keyList, ValueParent::single->answer_true.at(0));
  // `keyList` and `keybtnList` run in parallel. With the keys C, A, T and an answer that starts
  // with A, the index is 1 and the second button is picked.
  Keybtn& first = *keys.keybtnList.at(letter - keys.keyList.begin());
  // Locks the whole keyboard and then frees the one key, so this order matters. `StopPointing`
  // unlocks the rest.
  SetKeysActive(false);
  first.isActive = true;
  PointAt(first.object(), *Keys, *mask[0]);
  tips->SetPosition(kFirstLevelPlace);
  Say("GuideTapKey");
}

void Tutorial::Step2_Test() {
  FlurryMsg::OnLevel1Guide_Guide3();
  step = kTapSlot;
  PointAt(ValueParent::single->valueList[0]->object(), *Values, *mask[1]);
  Say("GuideTapSlot");
}

void Tutorial::ShowAnswer() {
  Log::Info("SHOWANSWER");
  // By their letters, since a given hyphen has a slot but no key.
  const auto& letters = ValueParent::single->answer_true;
  std::multiset<std::string> unmarked(letters.begin(), letters.end());
  const KeyParent& keys = *KeyParent::single;
  for (int i = 0; i < keys.count(); ++i) {
    // `extract` takes out one copy and is false when none is left. For the letters E, G, G and the
    // keys G, X, G, E, G, the first two G and the E are marked, and the last G is not.
    if (unmarked.extract(keys.keyList[i])) keys.keybtnList[i]->FirstHint();
  }
}

Routine Tutorial::tutorial_2_Test() {
  // Stored at the start, so this part runs once even if the player leaves in the middle.
  StoreStep(kOver);
  for (const Booster gift : kGifts) SetCoinMark(gift, false);
  if (LeavesRoomForBubble(GameData::playingLevel())) {
    tips->SetPosition(kSecondLevelPlace);
    Say("GuideBoosters");
  }
  while (!GameControl::single->IsDecided()) co_await NextFrame();
  tips->Hide();
  Log::Info("End Tutorial !!{}", StoredStep());
}

void Tutorial::PointAt(Object& target, Object& area, Object& spotlight) {
  // Each call goes in front of the ones before it. The spotlight thus ends up over the area, and
  // the question over the spotlight, where it stays bright.
  for (Object* each : {&target, &area, &spotlight, question.Get()}) each->BringToFront();
  spotlight.SetCanvasPosition(target.CanvasPosition());
  spotlight.SetActive(true);
  // From the second step on, the screen is dim already.
  if (step == kTapKey) {
    spotlight.opacity = 0;
    FadeGroupTo(spotlight, 1, kDimTime);
  }
  pointer_ = CreateHand(target, *area.parent());
}

Object& Tutorial::CreateHand(const Object& target, Object& parent) {
  Object& created = parent.Spawn(hand);
  // One world unit below the target's centre.
  created.SetCanvasPosition(target.CanvasPosition() - Vec2{0, kWorldUnit});
  return created;
}

// Has to run before the next `PointAt`, since `pointer_` holds a single hand and the older one
// could no longer be removed.
void Tutorial::StopPointing() {
  if (pointer_) pointer_->Destroy();
  for (const auto& each : mask) each->SetActive(false);
  SetKeysActive(true);
}

void Tutorial::Say(const std::string& textKey) {
  // `Tips::Show` expects an active object.
  tips->object().SetActive(true);
  tips->SetText(LanguageService::GetStringByKey(textKey));
  tips->Show();
}

void Tutorial::SetCoinMark(Booster booster, bool shown) {
  // A price shows only when it is asked for and nothing is owned: with 2 in stock the mark stays
  // hidden even if `shown` is true.
  coins[static_cast<int>(booster)]->SetActive(shown && OwnedItems(booster) <= 0);
}

}  // namespace vx
