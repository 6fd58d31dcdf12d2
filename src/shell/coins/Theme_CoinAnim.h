// One flying coin of the counter: it bursts outward, spins, flies into the counter on a bent path and flashes there.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "platform/RunLocal.h"

namespace vx {

class Theme_CoinAnim : public Component {
 public:
  std::vector<Sprite> coinImgs;  ///< the frames of its spin
  Ref<Object> target;
  Ref<Object> effect;  ///< shown on arrival
  float delay = 1;     ///< the duration factor of its flight

  /// An arc from `from` to the point `rise` below `to`, then straight up; in canvas units.
  static std::vector<Vec2> FlightPath(Vec2 from, Vec2 to, float rise);

  /// Bursts into the next quadrant around the middle of the screen, then flies.
  void Scatter(bool rotate);
  /// A short throw up and to the left, then the flight.
  void Scatter_single();
  /// Flies to `target`, rising the last `delta` world units straight up.
  void CollecteParabola(float delta);
  /// A slower flight that ends at the bend.
  void CollecteParabola_single(float delta);
  void SpinCoin() { StartRoutine(&Theme_CoinAnim::CoinRotate); }

 private:
  Image& spr() const { return *object().Get<Image>(); }
  Routine CoinRotate();
  void ThrowTo(Vec2 point);
  void Fly(std::vector<Vec2> path, float seconds);
  void Arrive();

  /// Shared by all coins of the run, so that they take the quadrants in turn.
  static inline RunLocal<int> quadrant;
};

}  // namespace vx
