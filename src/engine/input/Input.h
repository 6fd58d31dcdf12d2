// The finger, the keys and typed text. Events are queued from outside and take effect in the next frame.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/input/PointerRouter.h"

namespace vx {

class Stage;

enum class Key { Back, Enter, Backspace, Space, Y, Other };

// Points are screen pixels from the top left.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  Phase phase;
  Vec2 pixel;
};
struct WheelEvent {
  Vec2 pixel;
  float notches;  ///< positive away from the player
};
struct KeyEvent {
  Key key;
};
struct TextEvent {
  std::string text;
};
struct FocusEvent {
  bool focused;
};
using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, FocusEvent>;

/// What happened in this frame, for code that looks instead of being told.
struct InputState {
  std::vector<Key> keys;
  std::string typed;
  bool pointerWentDown = false;
  bool pointerHeld = false;
  Vec2 pointerPixel{};
  Vec2 pointerMove{};  ///< pixels since the last frame while held, with y up

  bool WentDown(Key key) const;
  bool AnythingWentDown() const { return pointerWentDown || !keys.empty(); }
};

class Input {
 public:
  /// This frame's input as `asker` may see it: nothing while another object has captured it.
  static const InputState& For(const Object& asker);
  /// This frame's input whoever has captured it, for a wait that any key or touch at all ends. A captor that also
  /// waits for a touch would otherwise starve it.
  static const InputState& Global();

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }

  /// While `captor` is shown, only it and what lies under it see keys and touches through `For`. The newest captor
  /// wins. Taps still go by hit-testing.
  void Capture(Object& captor);
  void Release(const Object& captor);

 private:
  friend class Stage;

  void Dispatch(Stage& stage);
  void Handle(Stage& stage, const PointerEvent& event);
  void Handle(Stage& stage, const WheelEvent& event);
  void Handle(Stage&, const KeyEvent& event) { state_.keys.push_back(event.key); }
  void Handle(Stage&, const TextEvent& event) { state_.typed += event.text; }
  void Handle(Stage& stage, const FocusEvent& event);

  std::vector<InputEvent> queue_;
  InputState state_;
  PointerRouter router_;
  std::vector<Ref<Object>> captors_;
  Ref<Object> frameCaptor_;  // fixed for the frame, so the key that ends a capture reaches nobody else
};

}  // namespace vx
