/*
 * Assembles the coin chest and the reward bar, and hands their parts to BoxAnim and RewardSlider,
 * which run them afterwards. Fields that are read while building, such as the chest's frames, are
 * filled before the pictures that need them.
 */
#include "scenes/kit/Rewards.h"

#include "engine/Resources.h"
#include "engine/motion/Animation.h"
#include "scenes/kit/Kit.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/RewardSlider.h"

namespace vx::ui {
namespace {

/// The chest rattles as if something wanted out.
AnimationClip Rattle() {
  using enum AnimationClip::Channel;
  // Both channels end where they began, at angle 0 and scale 1. The clip plays on the picture
  // inside the chest, so its scale multiplies the chest's own and does not overwrite it.
  return {{{Rotation, {{{0, 0}, {0.1f, 6}, {0.22f, -6}, {0.34f, 4}, {0.46f, -2}, {0.56f, 0}}}},
           {Scale, {{{0, 1}, {0.2f, 1.06f}, {0.56f, 1}}}}}};
}

Emitter Sparkles() {
  return {.sprite = Art("ui/sparkle"),
          .colors = {kWhite, Color::Hex(0xffe066), Color::Hex(0xffc93c)},
          .perSecond = 14,
          .area = {460, 380},
          .life = {0.5f, 1},
          .speed = {20, 70},
          .direction = {60, 120},
          .scale = {0.5f, 1.1f},
          .spin = {-90, 90}};
}

}  // namespace

// Records `place` and `scale` as the resting pose. The "chest" set must hold at least one frame,
// because the first becomes the picture.
BoxAnim& Chest(Object& parent, Vec2 place, float scale) {
  const Node chest = Group(parent, "Chest").At(place.x, place.y).Scale(scale);
  auto& box = chest.Add<BoxAnim>();
  box.smallPlace = place;
  box.smallScale = scale;
  box.animSprite = Resources::Get().LoadFrames("chest");
  // The frames leave room above for the open lid.
  box.boxImg = Picture(chest, box.animSprite.front()).At(0, 42).With<Animation>(Rattle());
  box.pts = Group(chest, "Sparkles").With<Particles>(Sparkles());

  // Hidden as a whole, so the glow, the coins and the count beneath it appear together.
  const Node coin = Group(chest, "Coin").At(BoxAnim::kCoinPlace.x, BoxAnim::kCoinPlace.y).Hidden();
  box.coin = coin;
  // The heap stands off the point that hops, so that it comes to rest in the middle.
  const Node heap = Group(coin, "Heap").At(-BoxAnim::kCoinPlace.x, 130);
  Picture(heap, "ui/glow").Size(460, 460).Colored(Color::Hex(0xffd84a));
  Picture(heap, "shop/coins1").Scale(1.2f);
  box.cointext = Heading(heap, "", 72, {320, 96}, LipOf(Tint::Orange)).At(0, -150);
  return box;
}

RewardSlider& RewardBar(Object& parent, Vec2 place, float width) {
  const auto [track, gain] = ProgressBar(parent, Tint::Green, width);
  auto& slider = track.At(place.x, place.y).Named("RewardSlider").Add<RewardSlider>();
  slider.main_Img = gain;
  slider.sub_Img = Picture(track, Art("fill", Tint::Orange)).Size(gain->size.x, gain->size.y);
  // Its parent sits at the left end of the fill, so the handle's own x counts from there: with a
  // fill 400 wide the parent is at -200, and a handle at 100 stands at -100 on the track.
  slider.handle = Picture(Group(track, "Start").At(-gain->size.x / 2, 0), "ui/pill")
                      .Size(8, 48)
                      .Colored(LipOf(Tint::Orange).WithAlpha(0.4f));
  slider.text = Label(track, "", 40, {width / 2, 56}).Outlined(kWhite);
  slider.InitProgress(0);
  return slider;
}

}  // namespace vx::ui
