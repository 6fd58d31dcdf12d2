/*
 * Builds the rate prompt and the surprise chest, each a popup card whose nodes are handed to the
 * fields of its panel component. From then on the panels act through their own methods, called by
 * taps and, for the chest, also by the level reset signal. The tester actions reach both panels
 * through their `single` pointers, so the panels must exist by the time an action is tapped.
 */
#include "scenes/engagement/LevelOffers.h"

#include "analytics/experiments/Experiments.h"
#include "core/state/MPlayerPrefs.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/rate/RatePanel.h"
#include "engagement/surprise/SurprisePanel.h"
#include "engine/Resources.h"
#include "riddle/level/LetterMode.h"
#include "scenes/debug/TestPanel.h"
#include "shell/coins/SunLightFade.h"
#include "shell/widgets/AnimationEventScript.h"

namespace vx {
namespace {

using enum AnimationClip::Channel;

// The row is centred on the third star, so with five of them star 1 stands at -304 and star 5 at
// 304. The filled stars are pushed in order, which puts the one for n at index n - 1.
void BuildStars(Object& card, RatePanel& panel) {
  constexpr float kPitch = 152;
  for (int n = 1; n <= RatePanel::kMostStars; ++n) {
    const ui::Node empty = ui::Picture(card, "rate/empty-star").Named("OnClickStar" + std::to_string(n));
    empty.Size(144, 144).At(static_cast<float>(n - 3) * kPitch, -130).OnTap(panel, [&panel, n] {
      panel.OnClickStar(n);
    });
    panel.stars.push_back(ui::Picture(empty, "ui/star").Size(144, 144));
  }
}

/// It rattles, and then the lid goes up.
void BuildOpeningChest(Object& spot, SurprisePanel& panel) {
  constexpr float kRattleTime = 0.45f;
  constexpr float kFrameTime = 0.07f;
  const std::vector<Sprite> frames = Resources::Get().LoadFrames("chest");
  const ui::Node chest = ui::Picture(spot, frames.front()).At(0, 42);
  // Both channels share one clock. While the chest rattles it shrinks to 0.94, then it swells to
  // 1.14 at 0.7 seconds, as the lid moves, and settles at 1.1.
  auto& opening = chest.Add<Animation>(
      AnimationClip{{{Rotation, {{{0, 0}, {0.08f, 7}, {0.18f, -7}, {0.28f, 5}, {0.38f, -3}, {kRattleTime, 0}}}},
                     {Scale, {{{0, 1}, {kRattleTime, 0.94f}, {0.7f, 1.14f}, {1.1f, 1}}}}}});
  float time = kRattleTime;
  for (const Sprite& frame : frames) {
    // std::exchange hands out the current time and stores the next, so frames fall at 0.45, 0.52,
    // 0.59 seconds and so on, after the rattle. Each event keeps its own copy of the sprite,
    // because the vector is gone once this function returns.
    opening.AddEvent(std::exchange(time, time + kFrameTime), [chest, frame] { chest.As<Image>().sprite = frame; });
  }
  panel.boxImg = chest;
  panel.boxAnimEvent = chest.Add<AnimationEventScript>();
}

void ToggleSurpriseGroup() { MPlayerPrefs::SetInt(TestSurpriseChest.key, TestSurpriseChest.Is("Surprise") ? 0 : 1); }

}  // namespace

void BuildRatePrompt(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("RateTitle"), {900, 1000});
  auto& panel = card.Add<RatePanel>();
  panel.body = card;
  ui::Picture(card, "mascot/cheer").Scale(1.1f).At(0, 252);
  ui::Label(card, Text("RateText"), 48, {780, 140}).Wrapped().At(0, 28);
  BuildStars(card, panel);
  ui::Button(card, "OnRateBtnClick", Text("RateButton"), Tint::Green, {480, 160})
      .At(0, -345)
      .OnTap(panel, &RatePanel::OnRateBtnClick);
  ui::CloseButton(card, "CloseRatePanel").OnTap(panel, &RatePanel::CloseRatePanel);
}

void BuildSurpriseChest(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("SurpriseTitle"), {880, 1140});
  auto& panel = card.Add<SurprisePanel>();
  const ui::Node spot = ui::Group(card, "Spot").At(0, 200);
  ui::Picture(spot, "ui/rays").Size(640, 640).With<SunLightFade>();
  BuildOpeningChest(spot, panel);
  ui::Coin(card, 104).At(-72, -50);
  panel.rewardTxt = ui::Label(card, "", 88, {200, 110}).At(94, -50).Aligned(Align::Left);
  ui::Label(card, Text("SurpriseText"), 46, {760, 150}).Wrapped().At(0, -205);
  // The button swells by 5 % and shrinks back every 0.9 seconds. Its first and last keys are
  // equal, so the loop shows no jump.
  panel.adbtn = ui::Button(card, "OnClickAD", "video", Text("SurpriseOpen"), Tint::Green, {520, 170})
                    .At(0, -415)
                    .With<Animation>(AnimationClip{{{Scale, {{{0, 1}, {0.45f, 1.05f}, {0.9f, 1}}}}}, true})
                    .OnTap(panel, &SurprisePanel::OnClickAD);
  panel.close = ui::CloseButton(card, "OnClickClose").OnTap(panel, &SurprisePanel::OnClickClose);
  LetterMode::onResetLevel.Join(panel, &SurprisePanel::OnLevelStart);
}

void AddEngagementTools(TestPanel& tools) {
  tools.Section("Offers and missions");
  tools.Action("RatePanel", "Rate prompt", [] { RatePanel::single->Open(); });
  tools.Option(
      "TestSurpriseChest", "Surprise group", [] { return TestSurpriseChest.Is("Surprise"); }, ToggleSurpriseGroup);
  tools.Action("SurprisePanel", "Offer surprise chest", [] { SurprisePanel::single->OnLevelStart(); });
  // Each action copies its type, since the loop variable no longer exists when the button is
  // tapped.
  for (const std::string type : {"LevelPass", "Boost", "Excellent", "WatchAds"}) {
    tools.Action("TriggerMission" + type, "Count " + type, [type] { MissionControl::TriggerMission(type); });
  }
}

}  // namespace vx
