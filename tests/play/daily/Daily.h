// Brings a test's player to the daily challenge.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/state/GameCommon.h"
#include "engine/input/Input.h"
#include "modes/common/Clock.h"
#include "modes/daily/calendar/Calendar.h"
#include "modes/daily/word/DailyGameCtrl.h"
#include "shell/transition/CutAnim.h"
#include "support/Play.h"

namespace vx::daily {

/// An odd day, so one of the word game, in a month of six rows.
inline const DateTime kToday(2027, 5, 19, 10);

inline std::string DayKey(int day) { return fmt::format("DailyChallenge_2027_5_{}", day); }

/// At home, with the challenge unlocked and the day's sign-in done.
inline Play Player(DateTime date = kToday) {
  return Play::AtHome().WithDate(date).With("EnglishLevel", 6).With("Date", GameCommon::DateText(DateTime(2030, 1, 1)));
}

/// Three stars on each of the month's first days.
inline Play WithFullDays(Play game, int days) {
  for (int day = 1; day <= days; ++day) std::move(game).With(DayKey(day), 3);
  return game;
}

inline void WaitForCalendar(Play& game) {
  game.WaitForPopup("DailyChallenge");
  game.WaitUntil("the cover to open", [] { return !CutAnim::single->IsChanging(); });
  game.Wait(1.2);
}

inline void OpenCalendar(Play& game) {
  game.Tap("ChallengeBtn");
  WaitForCalendar(game);
}

inline void TapDay(Play& game, int day) {
  const Object* cell = &game.Find<Calendar>().GetDayItem(day).object();
  game.TapWhere("a day", [cell](const ScreenItem& item) { return item.object.Get() == cell; });
}

inline void WaitForRiddle(Play& game) {
  game.WaitUntil("a daily riddle", [] {
    const auto& mode = DailyGameCtrl::single;
    return mode && !mode->isTimeup && !mode->IsDecided() && !mode->IsChangingLevel() && !CutAnim::single->IsChanging();
  });
  game.Wait(0.5);
}

/// The countdown on screen stands still for ten seconds under the advert that is coming, and for five without the
/// focus, and then runs on. `closeAdvert` puts the advert away.
inline void ExpectTheClockToStandStill(Play& game, const std::function<void()>& closeAdvert) {
  const auto secondsLeft = [] { return std::stoi(Clock::single->text->text); };
  game.WaitUntil("the advert", [&] { return game.Shows("This is a placeholder"); });
  int left = secondsLeft();
  game.Wait(10);
  EXPECT_EQ(secondsLeft(), left) << "under the advert";
  closeAdvert();

  left = secondsLeft();
  game.harness().Send(FocusEvent{false});
  game.Wait(5);
  EXPECT_EQ(secondsLeft(), left) << "without the focus";
  game.harness().Send(FocusEvent{true});
  game.Wait(2);
  EXPECT_LT(secondsLeft(), left);
}

inline void StartWordGame(Play& game, const std::string& button = "StartDailyChallenge") {
  OpenCalendar(game);
  game.Tap(button);
  WaitForRiddle(game);
}

}  // namespace vx::daily
