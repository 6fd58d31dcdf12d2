/*
 * Shows the entry only to the trivia group of the experiment in one of five languages, and opens
 * the trivia scene when entered.
 */
#include "modes/trivia/TriviaModeBtn.h"

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr const char* kLanguages[]{"English", "Spanish", "Portuguese", "German", "French"};

}  // namespace

void TriviaModeBtn::OnCreated() {
  // The count is 1 for a listed language and 0 otherwise, so it serves as a condition.
  object().SetActive(TriviaModeTest.Is(TriviaModeTest.TriviaMode) && std::ranges::count(kLanguages, GameData::lang()));
}

void TriviaModeBtn::Enter() {
  CutAnim::single->LoadScene_TriviaMode();
  AudioManager::PlaySound(AudioManager::playbtnclick);
}

}  // namespace vx
