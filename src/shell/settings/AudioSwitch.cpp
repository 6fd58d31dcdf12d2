#include "shell/settings/AudioSwitch.h"

#include "core/state/MPlayerPrefs.h"
#include "engine/ui/Image.h"

namespace vx {
namespace {

constexpr float kSizeOn = 203;
constexpr float kSizeOff = 193;

}  // namespace

// The click comes after the switch, so that turning the sound off is silent.
void AudioSwitch::OnPointerClick() {
  flag_.flip();
  AudioManager::PlayClick();
  Refresh();
}

void AudioSwitch::Refresh() { ShowState(MPlayerPrefs::GetBool(flag_.key)); }

void SpriteSwitch::ShowState(bool on) { Ref<Image>(object().Get<Image>())->sprite = sprites[on]; }

void SoundBtn::ShowState(bool on) {
  SpriteSwitch::ShowState(on);
  object().size = Vec2(on ? kSizeOn : kSizeOff);
}

}  // namespace vx
