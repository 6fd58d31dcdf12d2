/*
 * Decides on creation whether the button stays, and answers a press with the click sound before
 * the subclass's Open. The player's test group comes first, then the other experiments and the
 * language.
 */
#include "modes/daily/entry/DailyEntry.h"

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "modes/daily/DailyReports.h"
#include "platform/Log.h"

namespace vx {
namespace {

bool IsOffered() {
  const std::string language = GameData::lang();
  return !DailyQuizTest.Is(DailyQuizTest.Off) && !TriviaModeTest.Is(TriviaModeTest.TriviaMode) &&
         language != "Danish" && language != "Finnish";
}

}  // namespace

void DailyEntry::Init() {
  // The two kinds of button answer IsForQuizGroup differently, so for one player only one kind
  // gets past this line.
  if (DailyQuizTest.Is(DailyQuizTest.DailyQuiz) != IsForQuizGroup()) return object().SetActive(false);
  DailyReports::NoteHasChallenge();
  if (!IsOffered()) return object().SetActive(false);
  Log::Info("ChallengeType {}", ChallengeBtnTest.GetType());
}

void DailyEntry::Enter() {
  AudioManager::PlaySound(AudioManager::playbtnclick);
  Open();
}

}  // namespace vx
