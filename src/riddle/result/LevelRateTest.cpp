/*
 * Lets the player rate a level by one of two thumbs. Show hides the view and makes the panel
 * compact, then Init lays out the thumbs and shows it. A tap goes through Rate, which stores the
 * rating before Choose animates the thumbs.
 */
#include "riddle/result/LevelRateTest.h"

#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "platform/Log.h"
#include "shell/coins/BoxAnim.h"

namespace vx {
namespace {

constexpr float kShrinkTime = 0.2f;
constexpr float kCentreTime = 0.3f;
constexpr const char* kQuestionKey = "LevelRateText";
constexpr const char* kThanksKey = "FeedbackText";

void Lay(const LevelRateTest::Thumb& thumb, bool isRated, bool isGiven) {
  Object& button = thumb.image->object();
  thumb.image->sprite = isRated ? thumb.given : thumb.offered;
  button.SetActive(!isRated || isGiven);
  // Choose shrinks the refused thumb to 0, so a view that is used again needs its full size back.
  button.SetScale(1);
  button.position.x = isRated ? 0 : thumb.x;
}

}  // namespace

// A stored rating below 0 also counts as unrated.
bool LevelRateTest::IsRated(int level) { return GameData::HasRated(level) && GameData::GetRated(level) >= 0; }

void LevelRateTest::Show() {
  panel->size = {small_x, small_y};
  chest->smallPlace.y = smallChestY;
  object().SetActive(false);
}

void LevelRateTest::Init(int ratedLevel, const std::string& language) {
  // Returning here leaves the view hidden, as Show left it.
  if (!GameData::isHaslevelRate()) return;
  level = ratedLevel;
  lang = language;
  const bool isRated = IsRated(level);
  Lay(likeimg, isRated, GameData::GetRated(level) == kLiked);
  Lay(dislikeimg, isRated, GameData::GetRated(level) == kDisliked);
  text->text = LanguageService::GetStringByKey(isRated ? kThanksKey : kQuestionKey);
  object().SetActive(true);
}

void LevelRateTest::Rate(int rating) {
  // The first rating stands: a second tap changes neither the store nor the thumbs.
  if (IsRated(level)) return Log::Info("### Has rated!!! {} {}", lang, level);
  text->text = LanguageService::GetStringByKey(kThanksKey);
  GameData::SetRated(level, rating);
  rating == kLiked ? Like() : Dislike();
}

void LevelRateTest::Choose(const Thumb& chosen, const Thumb& other) {
  chosen.image->sprite = chosen.given;
  ScaleTo(other.image, 0, kShrinkTime);
  MoveXTo(chosen.image, 0, kCentreTime);
}

}  // namespace vx
