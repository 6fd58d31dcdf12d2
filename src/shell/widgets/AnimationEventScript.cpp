/*
 * Hooks three callbacks into the animation on its object, at its start, half its length and its
 * end, the last of which raises onAnimationEnd. Without an animation, Play and the hooks do
 * nothing.
 */
#include "shell/widgets/AnimationEventScript.h"

#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace vx {

void AnimationEventScript::OnCreated() {
  animation = object().Get<Animation>();
  if (!animation) return;
  const float length = animation->clip.Length();
  animation->AddEvent(0, [this] { StartEvent(); });
  animation->AddEvent(length / 2, [this] { HalfEvent(); });
  animation->AddEvent(length, [this] { EndEvent(); });
}

void AnimationEventScript::Play() {
  if (animation) animation->Play();
}

void AnimationEventScript::OnHidden() {
  if (!animation) return;
  animation->Stop();
  // Returns the object to its first pose, so that it does not reappear stopped midway.
  animation->Sample(0);
}

void AnimationEventScript::OnDestroyed() {
  if (!animation) return;
  // The callbacks capture this component, so they must not outlive it.
  animation->ClearEvents();
  Log::Info("清除所有事件");  // "all events cleared"
}

void AnimationEventScript::StartEvent() { Log::Info("开始播放动画"); }  // "started"

void AnimationEventScript::HalfEvent() { Log::Info("动画播放了一半"); }  // "half played"

void AnimationEventScript::EndEvent() {
  Log::Info("播放动画完毕");  // "finished"
  onAnimationEnd.Raise();
}

}  // namespace vx
