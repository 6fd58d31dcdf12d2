// A keyframe animation of its own object, with events at set times.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace vx {

struct AnimationClip {
  enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity };
  struct Track {
    Channel channel;
    Curve curve;
  };

  std::vector<Track> tracks;
  bool loops = false;

  /// The time of the last keyframe.
  float Length() const;
};

class Animation : public Component {
 public:
  explicit Animation(AnimationClip clip) : clip(std::move(clip)) {}

  AnimationClip clip;
  bool playsWhenShown = false;

  /// Starts from the first frame, unless it is playing already.
  void Play();
  /// Leaves the object as it stands.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  /// Poses the object as at `time`.
  void Sample(float time);

  void AddEvent(float time, std::function<void()> action) { events_.push_back({time, std::move(action)}); }
  void ClearEvents() { events_.clear(); }

 private:
  struct TimedEvent {
    float time;
    std::function<void()> action;
  };

  void OnShown() override;
  void OnHidden() override { Stop(); }
  void OnFrame(float dt) override;

  std::vector<TimedEvent> events_;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace vx
