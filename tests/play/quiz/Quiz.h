// Plays the questions of the trivia mode and the daily quiz by taps.
#pragma once

#include "modes/common/Clock.h"
#include "modes/trivia/QuizMode.h"
#include "play/daily/Daily.h"

namespace vx::quiz {

// Needs a running mode, since the pointer is dereferenced unchecked. A mode of another kind makes
// the cast throw std::bad_cast.
inline QuizMode& Live() { return dynamic_cast<QuizMode&>(*LiveMode::current); }

inline void WaitForQuestion(Play& game) {
  // The null check must come first, because Live() dereferences the current mode. An open question
  // still does not count while a scene change is running.
  game.WaitUntil("an open question",
                 [] { return LiveMode::current && Live().IsOpen() && !CutAnim::single->IsChanging(); });
}

// Waits for the question itself, so calls can follow each other directly. It returns after the
// tap, without waiting for what the answer leads to.
inline void Answer(Play& game, bool rightly) {
  WaitForQuestion(game);
  game.TapWhere("an option", [rightly](const ScreenItem& item) {
    const auto* option = item.object->Get<OptionButton>();
    return option && Live().isOptionRight(*option) == rightly;
  });
}

inline std::vector<std::string> ShownOptions() {
  std::vector<std::string> shown;
  for (const auto& option : Live().OptionsList->buttons) {
    // An option may be taken away by shrinking it to nothing while its object still counts as
    // shown, so the scale is tested too.
    if (option->object().IsShown() && option->object().scale.x > 0) shown.push_back(option->option);
  }
  return shown;
}

inline int SecondsLeft() { return std::stoi(Clock::single->text->text); }

inline void WaitForSecondsLeft(Play& game, int seconds) {
  // The match is exact, so the wait must begin before the clock has passed that second.
  const auto isReached = [seconds] { return SecondsLeft() == seconds; };
  game.WaitUntil("the countdown", isReached, 70);
}

/// Runs `check` on the player in both themes and on the three shapes of screen.
template <class Check>
void InEveryLook(Play (*player)(), Check check) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      SCOPED_TRACE(fmt::format("theme {}, {}x{}", theme, screen.width, screen.height));
      // A fresh player for each of the six combinations keeps one run's progress out of the next.
      Play game = player().WithTheme(theme).WithScreen(screen);
      check(game);
    }
  }
}

inline void ExpectCleanLayout(Play& game) {
  game.Wait(0.6);
  EXPECT_THAT(game.LayoutFaults(), testing::IsEmpty());
}

}  // namespace vx::quiz
