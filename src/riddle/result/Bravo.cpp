/*
 * Chooses the lettering for a grade and flashes it as a banner. One of the SetBravo calls picks
 * the picture, and ShowBravo then resets the object and starts Flash.
 */
#include "riddle/result/Bravo.h"

#include "core/state/GameCommon.h"
#include "engagement/missions/MissionControl.h"
#include "platform/Platform.h"
#include "riddle/level/LetterMode.h"
#include "riddle/result/GradeLettering.h"

namespace vx {
namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kLeaveTime = 0.3f;

/// About 150 on a full-HD phone.
float BannerHeightOn(ScreenSize screen) {
  // At the same tallness the height follows the width, so 540 pixels give half of what 1080 do.
  return 1.78f / screen.Tallness() * static_cast<float>(screen.width) / 1080 * 150;
}

}  // namespace

void Bravo::onLanguageChanged(const std::string& language) {
  for (const Grade grade : {Grade::Excellent, Grade::Great, Grade::Good}) {
    titles[static_cast<int>(grade)] = BannerPictureOf(grade, language);
  }
}

void Bravo::SetBravo_With_PictureMode() {
  if (const Ref<LetterMode> mode = LetterMode::Live()) Pick(GradeForTime(mode->usedTime));
}

void Bravo::SetBravo_With_SpecialTrivia(int wrongCount) {
  // Without a grade, the previous picture stays.
  if (const std::optional<Grade> grade = GradeForWrongChoices(wrongCount)) Pick(*grade);
}

void Bravo::Pick(Grade grade) {
  // Fetched for each pick, so a changed language takes effect.
  onLanguageChanged(GameCommon::language());
  t->sprite = titles[static_cast<int>(grade)];
  t->SetNativeSize();
  if (grade == Grade::Excellent) MissionControl::TriggerMission("Excellent");
}

void Bravo::ShowBravo(float delay) {
  // Flash leaves the banner transparent and lowered, so each showing starts by resetting it.
  object().opacity = 1;
  object().SetScale(0);
  object().position = {0, BannerHeightOn(Platform::Get().device.screen)};
  object().SetActive(true);
  StartRoutine(&Bravo::Flash, delay);
}

Routine Bravo::Flash(float delay) {
  co_await ScaleTo(*this, 1, kGrowTime).Ease(Ease::OutBack);
  // Not awaited, so the fade runs beside the move below. A delay of 1 makes about 1.6 seconds in
  // all.
  FadeGroupTo(*this, 0, kLeaveTime).Ease(Ease::OutQuad).Delay(delay);
  co_await MoveYTo(*this, 0, kLeaveTime).Delay(delay);
  object().SetActive(false);
}

}  // namespace vx
