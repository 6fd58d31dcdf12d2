/*
 * Runs a level of the main sequence from loading to the step to the next one. `InitData` takes
 * over the level number and `InitLevel` fetches its record, for which `ShowView` picks the view
 * and sets `mode` and `form_`. While `form_` is set, boosters, resets and state queries go to it;
 * otherwise the letter board of the base class answers them. A right answer on that board books
 * the pass, moves `level` on and starts the celebration, and `MoveOn` and `DealNextLevel` lead to
 * the next level.
 */
#include "riddle/level/GameControl.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/language/LanguageService.h"
#include "core/saves/SaveClass.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "engagement/missions/ActivityBtn.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/ranking/RankData.h"
#include "engagement/rate/RatePanel.h"
#include "engagement/signin/DailyPanel.h"
#include "engagement/signin/NewDailypanel.h"
#include "platform/Platform.h"
#include "riddle/board/ValueParent.h"
#include "riddle/guide/Special.h"
#include "riddle/guide/Tutorial.h"
#include "riddle/level/MainPass.h"
#include "riddle/level/Title.h"
#include "riddle/list/LevelUpdating.h"
#include "riddle/result/SuccessPanel.h"
#include "services/store/AdFreePanel.h"
#include "shell/popups/Panel.h"

namespace vx {
namespace {

constexpr int kRatePromptLevels[]{5, 15, 30};
constexpr int kFirstAdvertButtonLevel = 3;
constexpr float kCelebrationDelay = 0.5f;

/// From this level on the sign-in is offered even if the tutorial never ended.
int FirstSignInLevel() { return ADEffectTest.Is(ADEffectTest.E) ? 4 : 3; }

}  // namespace

// ---- Starting a level

void GameControl::OnCreated() {
  LetterMode::OnCreated();
  single = this;
  FlurryMsg::OnFirstPlay(GameData::lang());
}

void GameControl::OnStarted() {
  LetterMode::OnStarted();
  InitGame();
  CheckRate();
}

void GameControl::InitGame() { StartRoutine(&GameControl::Init); }

// The level is dealt only after the end of a frame, so code that starts with the scene has to wait
// for the board, as the tutorial does.
Routine GameControl::Init() {
  InitData();
  Title::_instance->UpdateTitle(level);
  co_await EndOfFrame();
  ResetLayoutScale();
  InitLevel();
  // `mode` is empty when the level has no record.
  if (!mode.empty()) AdFreePanel::Open();
}

void GameControl::InitData() {
  level = GameData::playingLevel();
  LevelUpdating::RemoveLevel(level);
  // Can only hide the button. `OnLevelRestarted` is where it may come back.
  if (level < kFirstAdvertButtonLevel && !IsTutorialOver()) adbtn->SetActive(false);
}

void GameControl::InitLevel() {
  const auto record = level <= GameData::GetLevelCount() ? GameData::GetValue(level) : std::nullopt;
  // Comes before the branches below, as they read the `mode` and `form_` that it sets. Without a
  // record the form is empty, which shows the riddle view without boosters and has the question
  // say that more is coming.
  ShowView(record ? record->form() : "");
  SuccessPanel::single->level = level;
  if (!record) {
    questionText->InitQuestionNTip(LanguageService::GetStringByKey("ComingSoon"));
  } else if (mode == LevelRecord::kFillIn) {
    InitRiddle(*record);
  } else if (form_) {
    form_->Begin(*record);
  }
  onResetLevel.Raise();
  KeyParent::single->AppearAnim();
}

void GameControl::ShowView(const std::string& form) {
  mode = form;
  const bool isChoice = mode == LevelRecord::kSelect;
  const bool isSentence = mode == LevelRecord::kSentence;
  form_ = isChoice ? TriviaCtrl : isSentence ? SentenceCtrl : nullptr;
  // The riddle view is also the fallback for an empty or unknown form, while the boosters need one
  // that is known.
  RiddlesObject->SetActive(!isChoice && !isSentence);
  TriviaObject->SetActive(isChoice);
  SentenceObject->SetActive(isSentence);
  boosterArea->SetActive(isSentence || mode == LevelRecord::kFillIn);
  if (isChoice) adbtn->SetActive(false);
}

void GameControl::InitRiddle(const LevelRecord& record) {
  answer = record.answer();
  key = record.key();
  tipBtn->SetActive(false);
  questionText->InitQuestionNTip(record.question());
  // The fresh board has to be dealt first, because a save is laid over it.
  DealBoard(answer);
  CoverBySaveObj();
}

// A save is restored only if it fits the riddle just dealt. One that does not fit is cleared, and
// in both remaining cases a new record is begun with the current answer, ready for `WriteRecord`.
void GameControl::CoverBySaveObj() {
  SaveClass::Init();
  const bool isSaved = SaveClass::GetSaveData();
  if (isSaved && Fits(*SaveClass::saveobj())) {
    ValueParent::single->bonusCtrl->SetMarks(SaveClass::saveobj()->bonusState);
    RestoreBoard(*SaveClass::saveobj());
  } else {
    if (isSaved) ClearSave();
    SaveClass::Init();
    SaveClass::saveobj()->SetAnswer(answer);
  }
}

// Serves as a preference key here. It holds the language and the level, so the prompt for level 5
// can come once in each language.
std::string GameControl::ratepath() {
  return fmt::format("{}/{}{}.r", Platform::Get().folders.persistent, GameData::lang(), GameData::playingLevel());
}

void GameControl::CheckRate() {
  // Reads `level`, so `InitData` must have run for the level in question.
  if (!std::ranges::count(kRatePromptLevels, level)) return;
  if (MPlayerPrefs::GetBool(RatePanel::kRatedKey) || MPlayerPrefs::GetBool(ratepath())) return;
  RatePanel::single->Open();
  // Noted on opening, whether or not the player then rates.
  MPlayerPrefs::SetBool(ratepath(), true);
  escape = false;
}

void GameControl::SpecialAnim() { special->Anim(); }

// ---- Playing it

void GameControl::TakeInto(int from, const std::string& value) {
  FlurryMsg::OnLevel1Guide_INSERT();
  LetterMode::TakeInto(from, value);
}

BoardSave* GameControl::Record() { return SaveClass::saveobj(); }

void GameControl::WriteRecord() {
  // The bonus marks are kept by the board's bonus control, so they are copied into the record just
  // before it is saved.
  SaveClass::saveobj()->SetBonusState(ValueParent::single->bonusCtrl->bonusIndex());
  SaveClass::Save();
}

void GameControl::ClearSave() { SaveClass::ClearSaveData(); }

// The tutorial sets `others_isGuide` during its first part, which keeps the back key from pausing
// then.
bool GameControl::PausesOnBackKey() const { return !IsDecided() && !IsChangingLevel() && !others_isGuide; }

void GameControl::OnMagnifyingGlassClick(int itemNums) {
  // The qualified name calls the base version directly; a plain call would come back to this
  // override without end. The forwarders below work alike.
  form_ ? form_->OnMagnifyingGlassClick(itemNums) : LetterMode::OnMagnifyingGlassClick(itemNums);
}

void GameControl::onTrashBinClick(int itemNums) {
  form_ ? form_->onTrashBinClick(itemNums) : LetterMode::onTrashBinClick(itemNums);
}

void GameControl::onClickPass(int itemNums) {
  form_ ? form_->onClickPass(itemNums) : LetterMode::onClickPass(itemNums);
}

void GameControl::SkipThisLevel() { form_ ? form_->SkipThisLevel() : LetterMode::SkipThisLevel(); }

void GameControl::Reset() { form_ ? form_->Reset() : LetterMode::Reset(); }

bool GameControl::CanReset() const { return form_ ? form_->CanReset() : LetterMode::CanReset(); }

bool GameControl::HadCleared() const { return form_ ? form_->HadCleared() : hadCleared; }

bool GameControl::IsDecided() const { return form_ ? form_->IsDecided() : LetterMode::IsDecided(); }

bool GameControl::RefusesShop() const { return form_ ? form_->RefusesShop() : LetterMode::RefusesShop(); }

bool GameControl::RefusesAdvert() const { return form_ ? form_->RefusesAdvert() : LetterMode::RefusesAdvert(); }

void GameControl::OnBoosterUsed(Booster booster) {
  switch (booster) {
    case Booster::Reveal:
      FlurryMsg::OnHintUsed();
      FlurryMsg::OnBoostHint(level);
      // Of the four boosters, only this one counts towards the mission.
      MissionControl::TriggerMission("Boost");
      break;
    case Booster::Remove:
      FlurryMsg::OnBoostDelete(level);
      FlurryMsg::OnDeleteUsed();
      break;
    case Booster::Tip:
      FlurryMsg::OnTipsUsed();
      FlurryMsg::OnBoostTips(level);
      break;
    case Booster::Skip:
      FlurryMsg::OnSkipUsed();
      FlurryMsg::OnBoostSkip(level);
      break;
    default: break;
  }
}

// ---- Passing it

void GameControl::OnAnswerWrong() {
  FlurryMsg::OnAnswerWrong(GameData::lang(), level);
  FlurryMsg::OnLevel1Guide_WRONG();
}

void GameControl::OnAnswerRight(bool isgetbonus, bool skip, float delay) {
  // Must be worked out before `Success`, which moves `level` on. On a level that is not the newest
  // there is no bonus, whatever the caller asks for.
  const bool bonus = isgetbonus && MainPass::IsNewest(level);
  MissionControl::TriggerMission("LevelPass");
  FlurryMsg::OnLevel1Guide_PASSED();
  FlurryMsg::OnLevel1Guide_WRONGANDPASSED();
  Success(bonus, skip, delay);
  // A skip with a bonus still celebrates, but shows no reward and adds nothing to the ranking
  // count.
  SetSuccessPanel(bonus && !skip);
}

void GameControl::Success(bool isgetbonus, bool skip, float delay) {
  StopClock();
  if (isgetbonus) GetBonus();
  // A skip without a bonus goes straight to the next level after the delay. All other passes take
  // the way through the success panel.
  if (skip && !isgetbonus) {
    CallAfter(delay, &GameControl::NextLevel);
  } else {
    // The passed level goes along as a copy, since `level` changes below while the routine waits.
    // For level 7, `passed` stays 7 and `level` becomes 8.
    StartRoutine(&GameControl::SuccessIn, level, delay);
  }
  ClearSave();
  // `Count` still gets the level just passed.
  MainPass::Count(level++, mode);
  MainPass::PushUnlockRemind();
}

// Leaves the panel's level alone: `InitLevel` set it when the level was dealt, and `level` is
// already the next one here.
void GameControl::SetSuccessPanel(bool hasReward) {
  SuccessPanel& panel = *SuccessPanel::single;
  panel.type = LevelRecord::kFillIn;
  panel.answer = answer;
  panel.phase = {answer};
  panel.hasReward = hasReward;
  panel.SetBonus(GameCommon::bonus(), isGetBonus);
  panel.usedTime = usedTime;
  if (hasReward) RankData::AddLevelCount();
}

Routine GameControl::SuccessIn(int passed, float delay) {
  co_await Seconds(delay + kCelebrationDelay);
  if (isGetBonus) co_await Celebrate(true);
  MainPass::PushUnlockRemind();
  // If the panel is already up, it is not opened a second time, and no promotion follows.
  if (IsSuccessPanelShown()) co_return;
  co_await OpenSuccessPanel();
  if (MainPass::IsPushDue(level, passed)) push();
}

void GameControl::OnInterstitialDue() {
  FlurryMsg::OnFullAdsOpen("LevelPass");
  UnlockLevelTest.Report_FullAds("Normal");
}

void GameControl::OnInterstitialShown() { FlurryMsg::Report_FullAdsByLevel(level); }

// ---- Moving on

void GameControl::MoveOn() {
  pull();
  // An empty list means that the missions have not been set up yet, so this is skipped once they
  // are there.
  if (GameData::level() >= MissionControl::kFirstLevel && MissionControl::mission_list->empty()) {
    MissionControl::single->Check();
    ActivityBtn::single->Show();
  }
  // Comes before the panel is closed below, because an offer closes it at once instead of over
  // `kPopupTime`.
  OfferSignIn();
  if (GameData::playingLevel() > GameData::GetLevelCount()) BackToHome();
  CloseSuccessPanel(kPopupTime);
  ResetLevel();
}

void GameControl::OfferSignIn() {
  // With the tutorial unfinished and level 3 reached, the offer is made, except in test group E,
  // which waits for level 4. A finished tutorial lifts the limit.
  if (!DailyPanel::single->CheckDay() || (!IsTutorialOver() && GameData::level() < FirstSignInLevel())) return;
  CloseSuccessPanel(0);
  NewDailypanel::single->Open();
}

void GameControl::DealNextLevel() {
  // `InitLevel` and `CheckRate` both work on the `level` that this reads anew.
  InitData();
  InitLevel();
  CheckRate();
  AdFreePanel::Open();
}

void GameControl::OnLevelRestarted() {
  Tutorial::_instance->Check();
  // Relies on `mode` and `level` being those of the level on screen. Multiple-choice levels and
  // levels 1 and 2 go without the button.
  adbtn->SetActive(mode != LevelRecord::kSelect && level >= kFirstAdvertButtonLevel);
}

}  // namespace vx
