/*
 * Supplies what the rebus game needs for emoji levels: the stored level number, the reading of a
 * level and its saved record. A wrong answer is only reported. A right one pays the bonus,
 * advances and then starts the celebration and the result, after which MoveOn sets up the next
 * level or leaves the scene.
 */
#include "modes/emoji/EmojiControl.h"

#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/ModeReport.h"
#include "core/saves/SaveClass.h"
#include "engagement/missions/MissionControl.h"
#include "shell/popups/Panel.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr int kFirstAdvertButtonLevel = 3;
constexpr float kCelebrationDelay = 0.5f;

}  // namespace

int EmojiControl::StoredLevel() const { return GameData::emojilevel(); }

void EmojiControl::StoreLevel(int number) { GameData::SetEmojilevel(number); }

int EmojiControl::LevelCount() const { return GameData::GetEmojiCount(); }

// ---- Starting a level

void EmojiControl::OnCreated() {
  RebusMode::OnCreated();
  single = this;
  EmojiModeReport::Report_OnFirstStart();
}

void EmojiControl::OnStarted() {
  UnlockRemindTest.Report_FirstEnter("Emoji");
  SaveClass::ReleaseSaveObject();
  RebusMode::OnStarted();
}

bool EmojiControl::ReadLevel() {
  const auto record = GameData::GetEmojiQuestion(level);
  // Returns before anything is assigned, so a missing level leaves the key, the phase and the
  // picture as they were.
  if (!record) return false;
  key = record->key;
  phase = record->words;
  emoji->SetPictrure(record->picture);
  emoji->SetEmojiWord(record->left, record->right);
  // A level starts with both words hidden. CoverBySaveObj applies what a saved record holds.
  emoji->HideBoth();
  return true;
}

bool EmojiControl::OffersAdvert() const {
  // The button comes from level 3 on, or earlier once the tutorial is over, and the base class can
  // still refuse it.
  return (level >= kFirstAdvertButtonLevel || IsTutorialOver()) && RebusMode::OffersAdvert();
}

// ---- Its record

void EmojiControl::InitRecord() { EmojiSaveClass::Init(); }

bool EmojiControl::LoadRecord() { return EmojiSaveClass::GetSaveData(); }

// Needs a record in place, as the pointer is dereferenced here.
void EmojiControl::CoverBySaveObj() { emoji->CoverBySaveObj(*EmojiSaveClass::saveobj()); }

BoardSave* EmojiControl::Record() { return EmojiSaveClass::saveobj(); }

void EmojiControl::WriteRecord() {
  // The shown words must be copied into the record before it is saved, or they would be lost.
  emoji->WriteTo(*EmojiSaveClass::saveobj());
  EmojiSaveClass::Save();
}

void EmojiControl::ClearSave() { EmojiSaveClass::ClearSaveData(); }

// ---- Passing it

void EmojiControl::OnAnswerWrong() { EmojiModeReport::Report_AnswerWrong(level); }

void EmojiControl::OnAnswerRight(bool /*isgetbonus*/, bool /*skip*/, float /*delay*/) {
  MissionControl::TriggerMission("LevelPass");
  GetBonus();
  // Comes before Advance, so that it names the level just passed.
  EmojiModeReport::Report_Levelpass(level);
  Advance();
  StartRoutine(&EmojiControl::SuccessIn);
}

Routine EmojiControl::SuccessIn() {
  co_await Seconds(kCelebrationDelay);
  co_await Celebrate(false);
  co_await ShowResult(true);
}

void EmojiControl::OnInterstitialShown() {
  EmojiModeReport::Report_FullAds();
  UnlockLevelTest.Report_FullAds("Emoji");
}

void EmojiControl::MoveOn() {
  CloseSuccessPanel(kPopupTime);
  // With 100 levels, a stored 100 is still played, and 101 leads back to the start scene.
  StoredLevel() > LevelCount() ? CutAnim::single->LoadScene_Start() : ResetLevel();
}

}  // namespace vx
