/*
 * Plays scripted stretches of the game and logs what each frame cost. The constructor hands Time
 * to the game as its frame callback, so the taps and waits of a run end up as entries in the log
 * without the steps doing any timing. Parts of the tour run in a fixed order, each starting from
 * the home scene and returning to it. The daily word game has to come before trivia, because it
 * sets the preference that puts the trivia button on the home scene.
 */
#include "route/Route.h"

#include <chrono>

#include "core/state/GameData.h"
#include "engagement/missions/ActivityBtn.h"
#include "play/daily/Daily.h"
#include "play/modes/Modes.h"
#include "play/quiz/Quiz.h"
#include "support/Board.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

/// The modes are open from this level on.
constexpr int kLevel = 46;
constexpr int kCoins = 2000;
constexpr double kLook = 1.0;  // how long a player looks at a popup
constexpr int kRiddles = 3;
constexpr int kModeLevel = 3;
constexpr int kQuestions = 3;
constexpr int kDailyRiddles = 3;

Play Player(int theme) {
  Play player = daily::Player();
  // Past the phrase mode's guide.
  for (const modes::Mode& mode : {modes::kPicture, modes::kEmoji, modes::kPhrase}) {
    // The result of With is dropped and player is used again below, so this relies on With
    // changing the object in place.
    std::move(player).With(mode.LevelKey(), kModeLevel);
  }
  return std::move(player)
      .WithTheme(theme)
      .WithCoins(kCoins)
      .With("EnglishLevel", kLevel)
      .With("EnglishPlayingLevel", kLevel)
      .With("Tutorial Step", -1)
      .With("AlreadyRate", 1)
      .With("HasShowAdPanel", 1);
}

}  // namespace

// The callback keeps this, so a route has to stay at the address where it was built. game_ is
// declared last, so the log and the optional screen that Time touches exist before the game does
// and outlive it.
Route::Route(int theme, bool drawing)
    : log_(drawing), game_(Player(theme).OnEachFrame([this](const Harness::Frame& frame) { Time(frame); })) {
  if (drawing) screen_.emplace(kDrawn);
}

void Route::Time(const Harness::Frame& frame) {
  FrameTimes times{.logic = frame.seconds};
  if (screen_) {
    Harness& harness = game_.harness();
    // Thread time counts the work of drawing alone, while the steady clock also counts the time
    // this thread spent waiting.
    const double began = Harness::ThreadSeconds();
    const auto wallBegan = std::chrono::steady_clock::now();
    times.drawn = screen_->DrawChanged(harness.game.stage);
    times.drawing = Harness::ThreadSeconds() - began;
    times.drawingWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegan).count();
    times.where = harness.game.stage.sceneName();
    for (const std::string& popup : harness.Popups()) times.where += " / " + popup;

    // A tap is logged one frame late, as a pair: whether its own frame changed the picture, and
    // whether the next one did. Input on a frame that drew nothing, followed by a frame that drew,
    // gives AddTap(false, true). This has to precede the next line, which overwrites the
    // remembered frame.
    if (lastInputShown_) log_.AddTap(*lastInputShown_, times.drawn);
    lastInputShown_ = frame.hadInput ? std::optional(times.drawn) : std::nullopt;
  }
  log_.Add(std::move(times));
}

void Route::Tour() {
  Home();
  Riddles(kRiddles);
  Modes();
  DailyWordGame();
  Trivia();
}

void Route::Home() {
  game_.WaitForIntro();
  for (const char* popup : {"OnSettingBtnClick", "OpenShopPanel"}) {
    game_.Tap(popup);
    game_.Wait(kLook);
    game_.Back();
    game_.Wait(kLook);
  }
  game_.Tap<ActivityBtn>();
  game_.WaitForPopup("MissionPanel");
  game_.Wait(kLook);
  game_.Back();
  game_.Wait(kLook);
}

void Route::Riddles(int count) {
  game_.Tap("LoadGame");
  for (int level = kLevel; level < kLevel + count; ++level) {
    sequence::WaitForLevel(game_, level);
    sequence::Solve(game_);
    sequence::GoOn(game_);
  }
  // With a count of 3, levels 46 to 48 are solved, and 49 must be up before BackHome looks for its
  // pause button.
  sequence::WaitForLevel(game_, kLevel + count);
  BackHome();
}

void Route::Modes() {
  for (const modes::Mode& mode : {modes::kPicture, modes::kEmoji, modes::kPhrase}) {
    modes::Enter(game_, mode);
    board::Solve(game_);
    modes::MoveOn(game_);
    modes::WaitForBoard(game_);
    BackHome();
  }
}

void Route::Trivia() {
  game_.Tap("TriviaModeBtn");
  for (int question = 0; question < kQuestions; ++question) quiz::Answer(game_, true);
  game_.WaitForPopup("TriviaSuccessPanel");
  game_.Wait(kLook);
  game_.Tap("OnClickHome");
  game_.WaitForIntro();
}

void Route::DailyWordGame() {
  daily::StartWordGame(game_);
  for (int riddle = 1; riddle <= kDailyRiddles; ++riddle) {
    board::Solve(game_);
    // Riddles 1 and 2 are followed by another riddle, but the third by the end panel awaited
    // below.
    if (riddle < kDailyRiddles) daily::WaitForRiddle(game_);
  }
  game_.WaitForPopup("EndPanel");
  game_.Wait(kLook);
  // The home scene has the trivia mode where the daily challenge was.
  game_.prefs().Set("TestTriviaMode", 1);
  game_.Tap("Collect");
  daily::WaitForCalendar(game_);
  game_.Back();
  game_.WaitForPopup("");
  game_.Wait(kLook);
}

void Route::BackHome() {
  game_.Tap("Pause");
  game_.Tap("BackToHome");
  game_.WaitForIntro();
}

void Route::Levels(int count, const std::function<void(int level)>& after) {
  game_.WaitForIntro();
  GameData::SetLevel(1);
  GameData::SetPlayingLevel(1);
  if (GameData::GetLevelCount() < count) throw std::runtime_error("there are not so many levels");
  game_.Tap("LoadGame");
  for (int level = 1; level <= count; ++level) {
    sequence::WaitForLevel(game_, level);
    sequence::Solve(game_);
    sequence::GoOn(game_);
    // Runs before the next level is awaited, so time spent here falls between two frames.
    after(level);
  }
}

}  // namespace vx
