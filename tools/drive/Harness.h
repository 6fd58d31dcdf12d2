// The game without a window, on a simulated clock of 60 frames a second. Input takes the same path as a real finger.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/draw/Offscreen.h"

namespace vx {

/// A visible object that shows text or takes taps.
struct ScreenItem {
  Ref<Object> object;
  std::string text;  ///< with its children's, without markup
  Rect pixels;       ///< from the top left
  bool tappable;     ///< a tap at its centre reaches it
};

class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60;

  /// What a measurement hears of each frame.
  struct Frame {
    double seconds;  ///< of work, by ThreadSeconds
    bool hadInput;   ///< an event was handed to it
  };
  /// The processor time of the calling thread, which other jobs on the machine do not lengthen.
  static double ThreadSeconds();

  /// Without a date in the options the clock starts at the machine's time.
  explicit Harness(Options options);

  void Start();
  bool HasStarted() const { return started_; }

  /// Does nothing once the game has quit.
  void Step();
  void Wait(double seconds);

  // Points are screen pixels from the top left.
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  /// "\n" is the Enter key and "\b" Backspace.
  void Type(const std::string& text);
  /// Sends one event and runs the frame that handles it.
  void Send(InputEvent event);

  std::vector<ScreenItem> Items();
  /// The class names of the open popups, the topmost last.
  std::vector<std::string> Popups();
  void Shot(const std::string& file);

  Game game;
  /// What the game would have handed to the browser or the mail program.
  std::vector<std::string> openedUrls;
  /// Called after each frame, when set.
  std::function<void(const Frame&)> onStepped;

 private:
  std::string Collect(Object& object, const Pose& parentPose, Rect clip, std::vector<ScreenItem>& items);

  std::optional<Offscreen> offscreen_;
  bool started_ = false;
  bool inputSent_ = false;
};

}  // namespace vx
