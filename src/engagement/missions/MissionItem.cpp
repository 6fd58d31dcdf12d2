/*
 * Fills one row from a mission and acts on its button. The row keeps a pointer to the mission
 * rather than a copy, so a claim changes the shared list, after which the panel is redrawn and the
 * list saved.
 */
#include "engagement/missions/MissionItem.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/device/AudioManager.h"
#include "core/language/LanguageService.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/missions/MissionPanel.h"
#include "shell/transition/CutAnim.h"
#include "shell/transition/SceneNames.h"

namespace vx {
namespace {

constexpr const char* kPlayScenes[]{kRiddleScene, kEmojiScene, kTriviaScene, kPictureScene, kPhraseScene, kDailyScene};

}  // namespace

// The pointer is used again on a click, so the list must not move its members while the row can be
// clicked.
void MissionItem::Init(Mission& shown) {
  mission = &shown;
  mission_name->text = LanguageService::GetStringByKey(shown.explain.English);
  icon->sprite = icon_level.at(shown.level - 1);
  // Mission::Parse refuses a target below 1, so this never divides by zero for a parsed mission.
  slider->fill = static_cast<float>(shown.now_progress) / static_cast<float>(shown.target_progress);
  progress->text = fmt::format("<color=#93e53a>{}</color> / {}", shown.now_progress, shown.target_progress);
  reward->text = fmt::format("+{}", shown.reward);

  if (shown.isDone && !shown.isComplete) return;
  // Claimed is tested first, because a claimed mission is complete as well and would otherwise
  // turn green.
  button->sprite = shown.isDone ? button_grey : shown.isComplete ? button_green : button_orange;
  gou_grey->SetActive(shown.isDone);
  gou->SetActive(shown.IsClaimable());
  go->SetActive(!shown.isComplete);
}

void MissionItem::OnClick() {
  AudioManager::PlayClick();
  mission->isComplete ? GetReward() : Go();
}

void MissionItem::GetReward() {
  if (!mission->IsClaimable()) return;
  MissionControl::GetActivity(*mission);
  MissionPanel::single->UpdatePanel();
  MissionControl::SaveMission();
}

void MissionItem::Go() {
  if (mission->isComplete) return;
  // In a play scene the player is already where missions progress, so closing the panel is enough.
  std::ranges::any_of(kPlayScenes, IsInScene) ? MissionPanel::single->Close() : CutAnim::single->LoadScene_Game();
}

}  // namespace vx
