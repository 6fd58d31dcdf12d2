// A particle effect: small sprites thrown from its object, which drift, spin and fade.
#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace vx {

/// Each particle draws its own value from between the two bounds.
struct Spread {
  float from = 0;
  float to = 0;
};

struct Emitter {
  Sprite sprite;
  std::vector<Color> colors{kWhite};
  int burst = 0;        ///< thrown at once by Play
  float perSecond = 0;  ///< thrown from Play until Stop
  Vec2 area{};          ///< the size of the rectangle in which they start
  Spread life{0.5f, 0.5f};
  Spread speed;
  Spread direction{0, 360};  ///< degrees; 90 is up
  Spread scale{1, 1};
  Spread spin;        ///< degrees a second
  float gravity = 0;  ///< units a second squared, downward
  float drag = 0;     ///< the share of its speed that a particle loses in a second
};

class Particles : public Component {
 public:
  explicit Particles(Emitter emitter) : emitter(std::move(emitter)) {}

  Emitter emitter;
  bool playsWhenShown = false;

  void Play();
  /// Stops throwing and removes every particle.
  void Stop();
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

 private:
  struct Particle {
    Pose pose;
    Vec2 velocity;
    float spin;
    Color color;
    float life;
    float age = 0;
  };

  void OnShown() override;
  void OnHidden() override { Stop(); }
  void OnFrame(float dt) override;
  void Draw(Painter& painter) override;
  void Emit();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float owed_ = 0;  // the part of a particle that the rate has not thrown yet
};

}  // namespace vx
