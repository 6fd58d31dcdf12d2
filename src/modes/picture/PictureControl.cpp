/*
 * Fills in the steps of RebusMode for two scenes, with isPhraseMode choosing the level counter,
 * the riddles, the pictures and the save record. A level is read into `key`, `phase` and the
 * picture, saved once dealt, and in the phrase scene handed to the guide. A right answer is
 * counted and reported, advances the level and shows the result after a pause. questCount travels
 * with the board's record, so it survives leaving in the middle of a run.
 */
#include "modes/picture/PictureControl.h"

#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/ModeReport.h"
#include "core/levels/WebpResources.h"
#include "core/saves/SaveClass.h"
#include "engine/input/Input.h"
#include "modes/picture/PhraseGuide.h"
#include "platform/Log.h"
#include "riddle/result/Bravo.h"
#include "services/store/AdFreePanel.h"
#include "shell/popups/Panel.h"

namespace vx {
namespace {

constexpr float kResultDelay = 1.5f;
constexpr float kNextQuestDelay = 1;

}  // namespace

int PictureControl::StoredLevel() const { return isPhraseMode ? GameData::phraseLevel() : GameData::picLevel(); }

void PictureControl::StoreLevel(int number) {
  isPhraseMode ? GameData::SetPhraseLevel(number) : GameData::SetPictureLevel(number);
}

int PictureControl::LevelCount() const { return isPhraseMode ? GameData::GetPhraseCount() : GameData::GetPicCount(); }

VideoSource PictureControl::AdvertSource() const {
  return isPhraseMode ? VideoSource::PlayingPhrase : VideoSource::PlayingPicture;
}

// ---- Starting a level

void PictureControl::OnCreated() {
  RebusMode::OnCreated();
  single = this;
  // The reports are told the scene's mode before the first one is made.
  PictureModeReport::SetPhraseMode(isPhraseMode);
  PictureModeReport::Report_OnFirstStart();
}

void PictureControl::OnStarted() {
  UnlockRemindTest.Report_FirstEnter("Picture");
  RebusMode::OnStarted();
}

void PictureControl::OnFrame(float /*dt*/) {
  // The back key has no step of its own here; the popups answer it themselves.
  if (!Input::For(object()).WentDown(Key::Back)) return;
  if (escape && IsTutorialOver() && !IsDecided() && !IsSuccessPanelShown()) Log::Info("Back key on level {}", level);
}

void PictureControl::InitGame() {
  // Cleared before the base runs and not after, so that a count restored by CoverBySaveObj on the
  // way is not wiped.
  questCount = 0;
  RebusMode::InitGame();
}

bool PictureControl::ReadLevel() {
  const auto record = isPhraseMode ? GameData::GetPhraseRiddles(level) : GameData::GetPictureRiddles(level);
  // Nothing has been touched yet, so a level without a record leaves the key, the words and the
  // picture as they were.
  if (!record) return false;
  key = record->key;
  phase = record->words;
  Log::Info("PicAnswer {}", record->answer);
  InitPicture(record->picture);
  return true;
}

void PictureControl::InitPicture(const std::string& pictureName) {
  picture->sprite = isPhraseMode ? WebpResources::GetPhrasePic(pictureName) : WebpResources::GetRiddlesPic(pictureName);
  // Without a sprite there is no native height to divide by, and the object keeps its last size.
  if (!picture->sprite) return;
  const Vec2 size = picture->sprite.NativeSize();
  // The height becomes 420 and the width keeps the proportions: 840 by 630 is shown as 560 by 420.
  picture->object().size = size * kPictureHeight / size.y;
}

KeyParent::Order PictureControl::KeyOrder() const {
  // The first level's keys stay in the order of its record.
  return level == 1 ? KeyParent::Order::AsGiven : KeyParent::Order::Shuffled;
}

void PictureControl::OnLevelDealt() {
  SaveGame();
  // The guide is reached for in the phrase scene alone, so the picture scene can do without one.
  if (isPhraseMode) PhraseGuide::single->BeginLevel(level);
}

// ---- Its record

void PictureControl::InitRecord() { PicSaveClass::Init(isPhraseMode); }

bool PictureControl::LoadRecord() { return PicSaveClass::GetSaveData(isPhraseMode); }

void PictureControl::CoverBySaveObj() { questCount = PicSaveClass::saveobj()->questCount; }

BoardSave* PictureControl::Record() { return PicSaveClass::saveobj(); }

void PictureControl::WriteRecord() {
  Log::Info("#Save Game#");
  // CoverBySaveObj reads this back, so the two must stay in step.
  PicSaveClass::saveobj()->questCount = questCount;
  PicSaveClass::Save(isPhraseMode);
}

void PictureControl::ClearSave() { PicSaveClass::ClearSaveData(isPhraseMode); }

// ---- Passing it

void PictureControl::OnAnswerWrong() { PictureModeReport::Report_AnswerWrong(level); }

void PictureControl::OnAnswerRight(bool isgetbonus, bool /*skip*/, float /*delay*/) {
  ++questCount;
  // Reported before Advance, so that it names the level just solved whatever Advance does to
  // `level`.
  PictureModeReport::Report_Levelpass(level);
  if (isgetbonus) GetBonus();
  Advance();
  StartRoutine(&PictureControl::SuccessIn, isgetbonus);
}

Routine PictureControl::SuccessIn(bool hasReward) {
  co_await Seconds(kResultDelay);
  // The result is filled in before ShowResult brings it up.
  bravo->SetBravo_With_GameControl(usedTime);
  co_await ShowResult(hasReward);
}

void PictureControl::OnInterstitialShown() {
  FlurryMsg::Report_FullAdsByLevel(level);
  PictureModeReport::Report_FullAds();
  UnlockLevelTest.Report_FullAds("Picture");
  if (isPhraseMode) FlurryMsg::OnFullAdsOpen("Phrase");
}

void PictureControl::NextQuest() { CallAfter(kNextQuestDelay, &PictureControl::NextLevel); }

void PictureControl::MoveOn() {
  pull();
  // The next level is set up before the success panel begins to close over it.
  ResetLevel();
  CloseSuccessPanel(kPopupTime);
}

void PictureControl::OnLevelRestarted() {
  AdFreePanel::Open();
  Log::Info("Level :{}", level);
}

}  // namespace vx
