// A chest on a progress bar, together with the advert chest that follows it.
#pragma once

#include "engagement/chests/AdvertChest.h"
#include "engagement/chests/MilestoneChest.h"
#include "scenes/kit/Kit.h"

namespace vx::ui {

/// The looping shake of something that waits to be collected.
AnimationClip RewardShake();

/// Gives two bare components, on objects with one parent, their pictures and taps.
void DressChests(MilestoneChest& chest, AdvertChest& advert, int threshold);

/// For a cream card: 150 units wide and high, with the threshold 100 units below `place`. The caller numbers both
/// chests and sets the reward of `adBox`.
template <class Chest, class Advert>
Chest& MilestoneChests(Object& parent, Vec2 place, int threshold) {
  const Node spot = Group(parent, "Milestone").At(place.x, place.y);
  auto& chest = Group(spot, "Chest").Add<Chest>();
  DressChests(chest, Group(spot, "AdvertChest").Add<Advert>(), threshold);
  return chest;
}

}  // namespace vx::ui
