#include "engine/motion/Animation.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace vx {

float AnimationClip::Length() const {
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.curve.keys.back().time);
  return length;
}

void Animation::Play() {
  if (!std::exchange(playing_, true)) time_ = 0;
}

void Animation::Sample(float time) {
  using enum AnimationClip::Channel;
  Object& posed = object();
  for (const auto& [channel, curve] : clip.tracks) {
    const float value = curve.At(time);
    switch (channel) {
      case X: posed.position.x = value; break;
      case Y: posed.position.y = value; break;
      case Scale: posed.SetScale(value); break;
      case ScaleX: posed.scale.x = value; break;
      case ScaleY: posed.scale.y = value; break;
      case Rotation: posed.rotation = value; break;
      case Opacity: posed.opacity = value; break;
    }
  }
}

void Animation::OnShown() {
  if (playsWhenShown) Play();
}

void Animation::OnFrame(float dt) {
  if (!playing_) return;
  const float from = time_;
  const float to = from + dt;
  const bool ends = to >= clip.Length();
  Sample(to);
  time_ = ends ? 0 : to;
  playing_ = !ends || clip.loops;
  // A copy, since an event may clear the list.
  for (const TimedEvent& event : std::vector(events_)) {
    if (event.time >= from && (event.time < to || ends)) event.action();
  }
}

}  // namespace vx
