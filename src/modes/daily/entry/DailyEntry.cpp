#include "modes/daily/entry/DailyEntry.h"

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "modes/daily/DailyReports.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr float kNoticeTime = 1;

bool IsOffered() {
  const std::string language = GameData::lang();
  return !DailyQuizTest.Is(DailyQuizTest.Off) && !TriviaModeTest.Is(TriviaModeTest.TriviaMode) &&
         language != "Danish" && language != "Finnish";
}

}  // namespace

bool DailyEntry::IsUnlocked() { return GameData::level() >= limitLevel; }

void DailyEntry::Init() {
  if (DailyQuizTest.Is(DailyQuizTest.DailyQuiz) != IsForQuizGroup()) return object().SetActive(false);
  DailyReports::NoteHasChallenge();
  if (!IsOffered()) return object().SetActive(false);
  Log::Info("ChallengeType {}", ChallengeBtnTest.GetType());
}

void DailyEntry::OnClick() {
  if (IsUnlocked()) {
    AudioManager::PlaySound(AudioManager::playbtnclick);
    return Enter();
  }
  hintObj->SetText(
      strings::Filled(LanguageService::GetStringByKey("UnlockAfterLevelX"), {std::to_string(limitLevel - 1)}));
  hintObj->Show(kNoticeTime);
}

}  // namespace vx
