#include "engine/motion/Particles.h"

#include <algorithm>

#include "engine/draw/Painter.h"
#include "platform/Platform.h"

namespace vx {
namespace {

// As shares of a particle's life.
constexpr float kGrowTime = 0.1f;
constexpr float kFadeTime = 0.4f;

}  // namespace

void Particles::Play() {
  emitting_ = emitter.perSecond > 0;
  for (int i = 0; i < emitter.burst; ++i) Emit();
}

void Particles::Stop() {
  emitting_ = false;
  particles_.clear();
}

void Particles::OnShown() {
  if (playsWhenShown) Play();
}

void Particles::OnFrame(float dt) {
  if (emitting_) {
    for (owed_ += emitter.perSecond * dt; owed_ >= 1; --owed_) Emit();
  }
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity.y -= emitter.gravity * dt;
    particle.velocity *= std::max(0.0f, 1 - emitter.drag * dt);
    particle.pose.origin += particle.velocity * dt;
    particle.pose.degrees += particle.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(Painter& painter) {
  if (!emitter.sprite) return;
  const Rect area = Rect::Around({}, emitter.sprite.NativeSize());
  for (const Particle& particle : particles_) {
    const float age = particle.age / particle.life;
    Pose pose = particle.pose;
    pose.scale *= std::min(1.0f, age / kGrowTime);
    painter.Nested(pose, std::min(1.0f, (1 - age) / kFadeTime)).Paint(emitter.sprite.artwork(), area, particle.color);
  }
}

void Particles::Emit() {
  Random& random = Platform::Get().random;
  const auto draw = [&random](Spread spread) { return random.Float(spread.from, spread.to); };
  const Vec2 start = emitter.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  const float speed = draw(emitter.speed);
  const float spin = draw(emitter.spin);
  particles_.push_back({
      .pose = {start, Vec2(draw(emitter.scale)), spin == 0 ? 0 : draw({0, 360})},
      .velocity = Rotated({speed, 0}, draw(emitter.direction)),
      .spin = spin,
      .color = emitter.colors[random.Int(0, static_cast<int>(emitter.colors.size()))],
      .life = draw(emitter.life),
  });
}

}  // namespace vx
