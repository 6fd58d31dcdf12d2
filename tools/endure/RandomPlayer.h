// A restless player: taps whatever takes taps, without waiting for animations, and knows some of the answers.
#pragma once

#include <map>
#include <string>

#include "endure/Phone.h"
#include "endure/WayHome.h"

namespace vx {

class RandomPlayer {
 public:
  explicit RandomPlayer(Phone& phone) : phone_(phone), trial_(phone.trial) {}

  /// Makes one input and lets a few frames pass.
  void Move();
  /// Makes so many, and looks for the way home at intervals and at the end.
  void Play(int inputs);
  /// Follows each button of the home scene in turn, and plays a little of what lies behind it.
  void Tour(int inputsEach);

 private:
  void TapSomething();
  void TapWithBackKey();
  void TapAnywhere();
  void Drag();
  void Scroll();
  void PressBack();
  void Type();
  void LookAway();
  void JumpDate();
  void Restart();

  /// Favours what it has tapped least, so that rare buttons get their turn beside twenty letter keys.
  const ScreenItem* Choose(const std::vector<ScreenItem>& tappables);
  void Tap(const ScreenItem& item);
  Vec2 AnyPixel();
  void Pause();

  Phone& phone_;
  Trial& trial_;
  WayHome wayHome_{phone_};
  int skill_ = 80;  // of a hundred taps on a level, how many are right
  std::map<std::string, int> timesTapped_;
};

}  // namespace vx
