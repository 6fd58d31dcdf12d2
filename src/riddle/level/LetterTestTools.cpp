/*
 * Plays a letter mode by itself, from buttons or the Space key. Cheat and testlevel both reveal
 * the letters through the mode and go on through MoveOn, while the two callbacks read and set
 * progress, which each mode keeps in its own way.
 */
#include "riddle/level/LetterTestTools.h"

#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engine/scene/Stage.h"
#include "platform/Strings.h"
#include "riddle/board/ValueParent.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

constexpr int kCheatStopsEvery = 50;
constexpr int kGiftCoins = 100;
constexpr float kLookAtResult = 2;
constexpr float kLookAtLevel = 1.5f;

}  // namespace

void LetterTestTools::OnFrame(float) {
  if (!LetterMode::IsSuccessPanelShown() && Input::For(object()).WentDown(Key::Space)) Cheat();
}

void LetterTestTools::Cheat() {
  // Levels 50, 100 and so on do nothing here.
  if (mode_->level % kCheatStopsEvery == 0) return;
  // One reveal per slot is enough for the whole board; these go through the ordinary charge.
  for (int i = 0; i < ValueParent::single->Length(); ++i) mode_->OnMagnifyingGlassClick(1);
  MoveOn();
}

void LetterTestTools::MoveOn() {
  if (mode_->IsChangingLevel()) return;
  // A decided level has already advanced the progress, so only an undecided one is stepped over.
  if (!mode_->IsDecided() && mode_->level <= levelCount_()) setLevel_(mode_->level + 1);
  mode_->NextLevel();
}

void LetterTestTools::AddCoin100() {
  GameCommon::AddCoin(kGiftCoins);
  CoinPanel::single->UpdateCoin();
}

void LetterTestTools::SkipToLevel() {
  // Text that is not a number becomes 0 and fails the range check.
  const int level = strings::ToInt(input->text).value_or(0);
  if (level < 1 || level > levelCount_()) return;
  setLevel_(level);
  mode_->ResetLevel();
}

void LetterTestTools::Test() {
  if (std::exchange(testing, false)) {
    StopRoutine(&LetterTestTools::testlevel);
  } else {
    StartRoutine(&LetterTestTools::testlevel);
  }
}

Routine LetterTestTools::testlevel() {
  Stage::Get().runsInBackground = testing = true;
  while (mode_->level < levelCount_()) {
    while (ValueParent::single->IsOpen()) {
      co_await NextFrame();
      mode_->GetHint();
    }
    // GetHint does not judge, so the pass is triggered here.
    mode_->panduan();
    co_await Seconds(kLookAtResult);
    MoveOn();
    co_await Seconds(kLookAtLevel);
  }
  testing = false;
}

void LetterTestTools::ClearBonus_Test() { MPlayerPrefs::SetInt(PlayerKeyManager::BONUS_COUNT, 0); }

}  // namespace vx
