/*
 * Fills one entry of the level list and starts its level when tapped. InitSelf sets the number,
 * then the lock and pictures that depend on it, and loads the riddle for an open, existing level.
 */
#include "riddle/list/LevelButton.h"

#include "core/state/GameData.h"
#include "engine/ui/Button.h"
#include "riddle/list/LevelUpdating.h"
#include "riddle/result/LevelRateTest.h"
#include "shell/transition/CutAnim.h"

namespace vx {

void LevelButton::InitSelf(int l, int levelcount) {
  level = l;
  leveltxt->text = std::to_string(level);
  SetLock(GameData::level() < level);
  SetActive(levelcount >= level);
  if (active && !locked) riddletxt->text = GameData::GetValue(level)->question();
}

void LevelButton::SetLock(bool isLocked) {
  // Runs before the ratings are read below, so that a migrated rating already shows.
  test();
  locked = isLocked;
  object().Get<Button>()->interactable = !locked;
  face->sprite = locked ? lockedFace : openFace;
  badge->sprite = locked ? lockedBadge : level == GameData::level() ? newestBadge : passedBadge;
  riddletxt->object().SetActive(!locked);
  updateTag->SetActive(!locked && GameData::GetRated(level) == LevelUpdating::kUpdatedRating);
  state->sprite = StateSprite();
  // An empty sprite means an open level without a rating, so the picture is hidden.
  state->object().SetActive(static_cast<bool>(state->sprite));
  if (state->sprite) state->SetNativeSize();
}

Sprite LevelButton::StateSprite() const {
  if (locked) return lockSprite;
  if (!LevelRateTest::IsRated(level)) return {};
  return GameData::GetRated(level) == LevelRateTest::kLiked ? likeSprite : dislikeSprite;
}

void LevelButton::test() const { GameData::MigrateRating(level); }

void LevelButton::OnClick() {
  if (freezed || locked || !active || level > GameData::level()) return;
  LevelUpdating::RemoveLevel(level);
  GameData::SetPlayingLevel(level);
  CutAnim::single->LoadScene_Game();
  // Stops a second tap from loading the scene again during the transition.
  freezed = true;
}

}  // namespace vx
