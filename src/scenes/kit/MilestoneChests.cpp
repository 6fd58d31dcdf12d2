/*
 * Turns a bare milestone chest and a bare advert chest into tappable pictures and links the two,
 * so that each can reach the other. The milestone chest has its sprites and its shake before it is
 * put into its first state.
 */
#include "scenes/kit/MilestoneChests.h"

#include "shell/widgets/ButtonAnim.h"

namespace vx::ui {
namespace {

constexpr float kSize = 150;
constexpr float kLabelY = -100;

void DressAdvertChest(AdvertChest& advert) {
  const Node box = Node(advert.object()).Size(kSize, kSize).OnTap(advert, &AdvertChest::OnClick).With<ButtonAnim>();
  Picture(box, "milestone/3");
  Coin(box, 44).At(-42, kLabelY);
  advert.rewardTxt = Label(box, "", 38, {90, 50}).At(28, kLabelY).Aligned(Align::Left);
  box.Hidden();
}

}  // namespace

// The swing dies out by 0.56 and the angle then holds at 0 until 1.4, which is the pause between
// two shakes.
AnimationClip RewardShake() {
  using enum AnimationClip::Channel;
  return {{{Rotation, {{{0, 0}, {0.1f, 9}, {0.22f, -9}, {0.34f, 6}, {0.46f, -3}, {0.56f, 0}, {1.4f, 0}}}}}, true};
}

void DressChests(MilestoneChest& chest, AdvertChest& advert, int threshold) {
  const Node box = Node(chest.object()).Size(kSize, kSize).OnTap(chest, &MilestoneChest::OnClick).With<ButtonAnim>();
  chest.box_unact = Art("milestone/0");
  chest.box_active = Art("milestone/1");
  chest.box_got = Art("milestone/2");
  chest.roundEffect = Picture(box, "ui/glow").Size(280, 280).Colored(Color::Hex(0xffc21f));
  const Node picture = Picture(box, chest.box_unact).With<Animation>(RewardShake());
  chest.boxImg = picture;
  chest.shake = picture;
  // A sibling of the box, so moving or hiding the box leaves the number alone.
  chest.condition = Label(*box->parent(), std::to_string(threshold), 40, {kSize, 50}).At(0, kLabelY);
  chest.state_unact();

  chest.adBox = advert;
  advert.chest = chest;
  DressAdvertChest(advert);
}

}  // namespace vx::ui
