#include "modes/trivia/TriviaModeBtn.h"

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "platform/Strings.h"
#include "shell/transition/CutAnim.h"
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

constexpr const char* kLanguages[]{"English", "Spanish", "Portuguese", "German", "French"};
constexpr int kUnlocksAfterLevel = 5;
constexpr float kNoticeTime = 1;

}  // namespace

void TriviaModeBtn::OnCreated() {
  object().SetActive(TriviaModeTest.Is(TriviaModeTest.TriviaMode) && std::ranges::count(kLanguages, GameData::lang()));
}

void TriviaModeBtn::OnClick() {
  if (GameData::level() > kUnlocksAfterLevel) {
    CutAnim::single->LoadScene_TriviaMode();
    AudioManager::PlaySound(AudioManager::playbtnclick);
  } else {
    hintObj->SetText(
        strings::Filled(LanguageService::GetStringByKey("UnlockAfterLevelX"), {std::to_string(kUnlocksAfterLevel)}));
    hintObj->Show(kNoticeTime);
  }
}

}  // namespace vx
