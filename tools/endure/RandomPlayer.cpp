/*
 * Drives the game with random input drawn from the trial's generator. Play strings single moves
 * together, changes the player's skill now and then, and has WayHome check that the home scene can
 * still be reached; Tour works through the buttons of the home scene instead. Both come down to
 * the same small inputs, which write their note before they act, so that a failure leaves a note
 * of the input it followed. Tap counts, kept by control name, steer later choices.
 */
#include "endure/RandomPlayer.h"

#include <array>
#include <set>

#include "endure/Answers.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

using Phase = PointerEvent::Phase;

constexpr int kInputsBetweenSearches = 250;
constexpr int kInputsInOneMood = 60;
constexpr std::array kSkills{0, 50, 90, 97};
constexpr int kDrawOneIn = 150;
constexpr std::array kTexts{"7", "40", "0", "-3", "99999999999", "y", " ", "<size=", "é日😀"};
constexpr std::array kKeys{Key::Enter, Key::Backspace, Key::Space, Key::Y, Key::Other};
constexpr std::array kJumpHours{1, 24, 24, 24, 48, 24 * 8, 24 * 31, 24 * 366, -1, -24, -24 * 40};

}  // namespace

void RandomPlayer::Move() {
  struct Kind {
    void (RandomPlayer::*make)();
    int perThousand;
  };
  static constexpr Kind kKinds[]{{&RandomPlayer::TapWithBackKey, 20}, {&RandomPlayer::TapAnywhere, 40},
                                 {&RandomPlayer::Drag, 20},           {&RandomPlayer::Scroll, 5},
                                 {&RandomPlayer::PressBack, 35},      {&RandomPlayer::Type, 15},
                                 {&RandomPlayer::LookAway, 10},       {&RandomPlayer::JumpDate, 4},
                                 {&RandomPlayer::Restart, 1},         {&RandomPlayer::TapSomething, 1000}};
  const Kind* kind = kKinds;
  // The roll is from 0 to 999, and each kind takes its weight off until one covers the rest. A
  // roll of 70 loses 20, then 40, and the 10 left falls within Drag's 20. The kinds before the
  // last weigh 150 together, so TapSomething gets the other 850, and its 1000 keeps the loop
  // inside the table.
  for (int roll = trial_.random().Int(0, 1000); roll >= kind->perThousand; ++kind) roll -= kind->perThousand;
  (this->*kind->make)();
  Pause();
  if (phone_.stage().IsQuitting()) phone_.Start();
  if (trial_.random().Int(0, kDrawOneIn) == 0) phone_.Draw();
}

void RandomPlayer::Play(int inputs) {
  for (int made = 1; made <= inputs; ++made) {
    if (made % kInputsInOneMood == 0) skill_ = trial_.Pick(kSkills);
    Move();
    // The last input brings one search even when it falls on the interval: 500 inputs bring two,
    // after 250 and after 500.
    if (made % kInputsBetweenSearches == 0 || made == inputs) wayHome_.Walk();
  }
}

void RandomPlayer::Tour(int inputsEach) {
  for (std::set<std::string> followed;;) {
    wayHome_.Walk();
    phone_.Wait(0.5);
    const std::vector<ScreenItem> buttons = phone_.Tappables();
    // The search stops at the first name not yet in the set, so each round adds one button, and
    // the tour ends when no name is new.
    const auto next = std::ranges::find_if(
        buttons, [&](const ScreenItem& item) { return followed.insert(item.object->name).second; });
    if (next == buttons.end()) return;
    Tap(*next);
    phone_.Wait(CutAnim::single->IsChanging() ? 3 : 0.5);
    if (trial_.Chance(20)) phone_.Draw();
    // Stops early once the player is back in the home scene with no popup open, as the next round
    // picks a new button there.
    for (int made = 0; made < inputsEach && (!IsInScene(kHomeScene) || !phone_.harness().Popups().empty()); ++made) {
      TapSomething();
      phone_.Wait(0.3);
    }
  }
}

// The result points into `tappables`, which must outlive it. Of two random draws the one tapped
// less under its name wins, and a tie goes to the first; both draws may be the same control.
const ScreenItem* RandomPlayer::Choose(const std::vector<ScreenItem>& tappables) {
  if (tappables.empty()) return nullptr;
  if (const ScreenItem* right = trial_.Chance(skill_) ? RightTap(tappables) : nullptr) return right;
  const ScreenItem* one = &trial_.Pick(tappables);
  const ScreenItem* other = &trial_.Pick(tappables);
  return timesTapped_[one->object->name] <= timesTapped_[other->object->name] ? one : other;
}

void RandomPlayer::Tap(const ScreenItem& item) {
  ++timesTapped_[item.object->name];
  phone_.Note("tap " + item.object->name);
  phone_.Tap(item.pixels.Centre(), trial_.Chance(4) ? trial_.random().Int(2, 60) : trial_.random().Int(0, 2));
}

void RandomPlayer::TapSomething() {
  // Most taps at a loading bar or a scene's cover would show nothing new.
  if (IsInScene(kLoadingScene) || CutAnim::single->IsChanging()) phone_.Frames(trial_.random().Int(0, 50));
  const std::vector<ScreenItem> tappables = phone_.Tappables();
  const ScreenItem* item = Choose(tappables);
  item ? Tap(*item) : TapAnywhere();
}

void RandomPlayer::TapWithBackKey() {
  const std::vector<ScreenItem> tappables = phone_.Tappables();
  const ScreenItem* item = Choose(tappables);
  if (!item) return PressBack();
  phone_.Note("the back key and tap " + item->object->name);
  // No frame is asked for between the two events here, unlike in PressBack.
  phone_.Push(KeyEvent{Key::Back});
  phone_.Tap(item->pixels.Centre(), 0);
}

void RandomPlayer::TapAnywhere() {
  const Vec2 pixel = AnyPixel();
  phone_.Note(fmt::format("tap at {:.0f}, {:.0f}", pixel.x, pixel.y));
  phone_.Tap(pixel);
}

void RandomPlayer::Drag() {
  const Vec2 from = AnyPixel();
  const Vec2 to = AnyPixel();
  phone_.Note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
  phone_.Push(PointerEvent{Phase::Down, from});
  for (int frame = 1, frames = trial_.random().Int(1, 12); frame <= frames; ++frame) {
    phone_.Frames(1);
    // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the last is already
    // where the pointer goes up.
    phone_.Push(PointerEvent{Phase::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
  }
  phone_.Push(PointerEvent{Phase::Up, to});
  phone_.Frames(1);
}

void RandomPlayer::Scroll() {
  phone_.Note("the mouse wheel");
  phone_.Push(WheelEvent{AnyPixel(), trial_.random().Float(-8, 8)});
  phone_.Frames(1);
}

void RandomPlayer::PressBack() {
  phone_.Note("the back key");
  phone_.Push(KeyEvent{Key::Back});
  phone_.Frames(1);
}

void RandomPlayer::Type() {
  const char* text = trial_.Pick(kTexts);
  const Key key = trial_.Pick(kKeys);
  phone_.Note(fmt::format("type \"{}\" and key {}", text, static_cast<int>(key)));
  phone_.Push(TextEvent{text});
  phone_.Push(KeyEvent{key});
  phone_.Frames(1);
}

void RandomPlayer::LookAway() {
  phone_.Note("lose the focus and regain it");
  phone_.Push(FocusEvent{false});
  phone_.Frames(trial_.random().Int(0, 90));
  phone_.Push(FocusEvent{true});
  phone_.Frames(1);
}

void RandomPlayer::JumpDate() {
  TimeSource& time = Platform::Get().time;
  // At 15:00 this gives 23:59:57 of the same day, three seconds before the date changes under the
  // running game.
  const DateTime justBeforeMidnight = time.Now().Date().AddDays(1).AddSeconds(-3);
  const DateTime date =
      trial_.Chance(20) ? justBeforeMidnight : time.Now().AddSeconds(3600.0 * trial_.Pick(kJumpHours));
  phone_.Note("set the date to " + date.Format("yyyy-MM-dd HH:mm:ss"));
  time.SetDate(date);
}

void RandomPlayer::Restart() {
  phone_.Note("restart");
  phone_.Start();
}

Vec2 RandomPlayer::AnyPixel() {
  const ScreenSize screen = Platform::Get().device.screen;
  return Vec2{trial_.random().Int(0, screen.width), trial_.random().Int(0, screen.height)};
}

void RandomPlayer::Pause() {
  // Int leaves out its upper bound, so a longest of 1 means no frames at all, which happens for
  // 400 rolls in 1000.
  const int roll = trial_.random().Int(0, 1000);
  // Now and then long enough for an advert to end, and seldom for a countdown to run out.
  const int longest = roll < 400 ? 1 : roll < 900 ? 12 : roll < 985 ? 45 : roll < 999 ? 300 : 3000;
  phone_.Frames(trial_.random().Int(0, longest));
}

}  // namespace vx
