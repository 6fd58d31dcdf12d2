// Runs an install, through any number of restarts, and throws as soon as the game breaks one of its promises: it
// absorbs no failure, misses no sprite or text, never has fewer than 0 coins, and does not hang.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "drive/Harness.h"
#include "endure/Install.h"
#include "endure/Trial.h"
#include "platform/Log.h"

namespace vx {

class Phone {
 public:
  /// The game does not run yet.
  Phone(Trial& trial, Install install);
  ~Phone();

  Trial& trial;
  /// Set where level files are damaged, and so may name pictures that do not exist.
  bool mayMissPictures = false;
  std::function<void()> afterFrame;

  /// Ends the run, if there is one, and starts another.
  void Start();
  void Stop();
  Harness& harness() { return *harness_; }
  Stage& stage() { return harness_->game.stage; }

  /// Notes one input in the journal.
  void Note(const std::string& input);
  /// Queues an event for the next frame.
  void Push(InputEvent event) { stage().input.Push(std::move(event)); }
  void Frames(int count);
  void Wait(double seconds) { Frames(static_cast<int>(seconds / Harness::kFrame)); }
  /// The finger is down for so many frames; with 0 it also lifts within the first.
  void Tap(Vec2 pixel, int heldFrames = 1);
  void Draw();

  std::vector<ScreenItem> Tappables();
  /// The scene and its popups: "Game2 PausePanel".
  std::string Place();
  /// How many warnings and errors the game has logged.
  int complaints() const { return complaints_; }

 private:
  class Server;

  void Hear(const LogLine& line);
  void CountPlace();

  Install install_;
  std::atomic<int> complaints_ = 0;
  std::atomic<bool> failed_ = false;
  LogListener listener_{[this](const LogLine& line) { Hear(line); }};
  std::unique_ptr<Server> server_;
  std::unique_ptr<Harness> harness_;
  std::unique_ptr<Offscreen> screen_;
  std::string scene_, popup_;  // the last ones counted
};

}  // namespace vx
