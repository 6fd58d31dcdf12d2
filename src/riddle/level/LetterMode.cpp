/*
 * Runs a level on the letter board from deal to pass, for whichever mode derives from it. A placed
 * letter or a reveal changes the slots, and panduan then judges a full board and hands over to
 * OnAnswerRight or OnAnswerWrong. NextLevel goes through the mode's MoveOn, which mostly ends in
 * ResetLevel, whose routine clears the board and calls DealNextLevel. Two flags guard this path:
 * passed_ holds from the pass until DealBoard, changing_ from ResetLevel until just before the
 * next deal. While either is set, the board is neither saved nor judged.
 */
#include "riddle/level/LetterMode.h"

#include <algorithm>

#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engine/ui/Button.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "riddle/board/ValueParent.h"
#include "riddle/level/Grade.h"
#include "riddle/level/Title.h"
#include "riddle/result/Bravo.h"
#include "riddle/result/SuccessPanel.h"
#include "services/ads/AdManager.h"
#include "services/ads/TimerScript.h"
#include "services/remote/promotion/PushManager.h"
#include "services/store/ShoppingPanel.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

/// The clock of an unfinished level, of whichever mode.
constexpr const char* kSpendTime = "SpendTime";

// Times in seconds. The bounce of a skipped level, at 0.6, has to fall inside the skip pause of
// 1.5, or the board could be on its way out before it.
constexpr float kVerdictDelay = 0.25f;
constexpr float kSkipPause = 1.5f;
constexpr float kSkipBounceDelay = 0.6f;
constexpr float kVoiceDelay = 0.2f;
constexpr float kBannerStands = 0.3f;
constexpr float kBannerRest = 0.9f;
constexpr float kSlotsLeaveTime = 0.2f;
constexpr float kKeysLeaveTime = 0.25f;

KeyParent& Keys() { return *KeyParent::single; }
ValueParent& Slots() { return *ValueParent::single; }

}  // namespace

// The cast gives null when the live mode is not played on a letter board, so callers must test the
// result.
Ref<LetterMode> LetterMode::Live() { return dynamic_cast<LetterMode*>(current.Get()); }

void LetterMode::OnCreated() {
  current = this;
  isGetBonus = false;
}

void LetterMode::OnStarted() {
  HideCoinPanel();
  StartClock();
}

// ---- The board

void LetterMode::DealBoard(const std::string& words, KeyParent::Order order) {
  // The flags are cleared here and not in ResetLevel, so a pass stays a pass until a new board
  // stands. `key` must be set before this call.
  passed_ = hadCleared = showhint = hasPassClick = false;
  Keys().Init(key, order);
  Slots().Init(words);
}

// The answer must match exactly, but of the keys only the number is compared: a record with 12
// keys does not fit a level that now has 14.
bool LetterMode::Fits(const BoardSave& record) const {
  return !isDataRewrited(record.answer, answer) && strings::Length(record.keys) == strings::Length(key);
}

// Call it after DealBoard, which would otherwise clear hadCleared again. The closing panduan gives
// a board that was saved full its verdict once more.
void LetterMode::RestoreBoard(const BoardSave& record) {
  Keys().CoverBySaveObj(record);
  Slots().CoverBySaveObj(record);
  hadCleared = record.delebtn_state;
  panduan();
}

void LetterMode::SaveGame() {
  // Once a level is passed its record is gone, and the current level is already the next one.
  BoardSave* record = passed_ || changing_ || Slots().Length() == 0 ? nullptr : Record();
  if (!record) return;
  Keys().WriteTo(*record);
  Slots().WriteTo(*record);
  record->SetHintBtnState(hadCleared);
  WriteRecord();
}

// Saving comes before judging, because a pass deletes the record and SaveGame then does nothing.
void LetterMode::TakeInto(int from, const std::string& value) {
  Slots().TakeInto(from, value);
  Slots().ResetNowbtn();
  SaveGame();
  panduan();
}

bool LetterMode::isWin() {
  if (!Slots().isCompleted()) return false;
  // Stopping the clock deletes the stored seconds but leaves usedTime, from which Celebrate still
  // takes the grade.
  StopClock();
  return true;
}

void LetterMode::panduan(bool isgetbonus, bool skip, float delay) {
  if (passed_ || changing_ || Slots().Length() == 0 || !Slots().IsFull()) return;
  if (isWin()) {
    // Set before anything else, so that no later call can judge the level again or write back the
    // record that ClearSave deletes.
    passed_ = true;
    ClearSave();
    Slots().WangChengAnim(kVerdictDelay);
    OnAnswerRight(isgetbonus, skip, delay);
  } else {
    Slots().CuoWuAnim(kVerdictDelay);
    OnAnswerWrong();
    AudioManager::PlaySound(AudioManager::fail);
  }
}

bool LetterMode::IsDecided() const { return Slots().iscompleted; }

bool LetterMode::IsPlayable() const {
  // A board without slots, which a damaged level can deal, takes no letters and no paid help.
  return !pause && !hasPassClick && Slots().IsOpen() && Slots().Length() > 0;
}

// Revealed letters do not count: a board that holds nothing but hints has nothing to give back.
bool LetterMode::CanReset() const {
  return Slots().IsOpen() && std::ranges::any_of(Slots().valueList, [](const Ref<Valuebtn>& slot) {
           return Slots().book[slot->valuenum] && !slot->isHint;
         });
}

void LetterMode::Reset() {
  if (!IsPlayable()) return;
  // Each slot gets the same call as a press on it, so letters go back by the ordinary route.
  for (const auto& slot : Slots().valueList) slot->OnPointerDown();
}

// ---- Boosters

bool LetterMode::HasSpareKeys() const { return strings::Length(key) > strings::Length(answer); }

// Where skipPaysAtOnce holds and the coins suffice, the price is taken here directly and items are
// ignored. Every other case goes through PayFor, and a failed payment leads to the shop.
bool LetterMode::Charge(Booster booster, int itemNums) {
  if (booster == Booster::Skip && rules.skipPaysAtOnce && CanPayFor(booster, 0)) {
    GameCommon::SetCoin(GameCommon::totalCoin() - PriceOf(booster));
    CoinPanel::single->UpdateCoin();
    return true;
  }
  const bool paid = PayFor(booster, itemNums);
  if (!paid) Shopping();
  return paid;
}

void LetterMode::Shopping() {
  // A shop that is still in view would go on showing the balance it opened with.
  const Ref<ShoppingPanel> shop = ShoppingPanel::single;
  if (shop && shop->object().IsShown()) shop->RefreshCoin();
  if (!IsPlayable()) return;
  AudioManager::PlaySound(*rules.menuSound);
  PanelManager::single->OpenShopPanel();
}

void LetterMode::OnMagnifyingGlassClick(int itemNums) {
  if (!IsPlayable() || (rules.revealNeedsSpareKeys && !HasSpareKeys())) return;
  // Payment comes after the checks that can refuse the booster, so a refused tap costs nothing.
  if (!IsFree() && !Charge(Booster::Reveal, itemNums)) return;
  OnBoosterUsed(Booster::Reveal);
  GetHint();
  panduan();
}

void LetterMode::GetHint() {
  SearchHint();
  AudioManager::PlaySound(AudioManager::hint);
  // A reveal that solves the board is not saved. The caller must follow with panduan, which
  // GetHint leaves out.
  if (!isWin()) SaveGame();
}

void LetterMode::SearchHint() {
  if (!Slots().IsOpen()) return;
  // The order matters. A wrong letter first makes room; then a key with the right letter is looked
  // for. If none is free because the letter sits in another slot, it is taken out there, and the
  // second key search uses up the key this released. Only then is the letter locked into the slot.
  Slots().FreeWrongSlot(rules.wrongKeyDelay);
  if (!Keys().SearchHint()) {
    Slots().SearchHint();
    if (rules.fliesFreedKey) Keys().SearchHint();
  }
  Slots().GetHint(rules.flightTime);
  Slots().ResetNowbtn();
}

void LetterMode::onTrashBinClick(int itemNums) {
  // hadCleared refuses a second removal on the same level before it could be charged.
  if (!IsPlayable() || hadCleared || (rules.removeNeedsSpareKeys && !HasSpareKeys())) return;
  if (!IsFree() && !Charge(Booster::Remove, itemNums)) return;
  AudioManager::PlaySound(AudioManager::hint);
  ClearOthers();
  OnBoosterUsed(Booster::Remove);
}

void LetterMode::ClearOthers() {
  Slots().ClearFake();
  Keys().ClearFake();
  Slots().ResetNowbtn();
  // Must be set before SaveGame, which writes it into the record.
  hadCleared = true;
  SaveGame();
}

void LetterMode::ShowTips() {
  AudioManager::PlaySound(AudioManager::hint);
  if (!IsPlayable() || showhint) return;
  // A tip is free until the tutorial is over, a different test from IsFree. A free tip still sets
  // showhint, so it shows once per level, but it is neither reported nor saved.
  const bool isFree = rules.freeInTutorial && !IsTutorialOver();
  if (!isFree && !Charge(Booster::Tip, 0)) return;
  questionText->ShowTip();
  showhint = true;
  if (isFree) return;
  OnBoosterUsed(Booster::Tip);
  SaveGame();
}

void LetterMode::onClickPass(int itemNums) {
  AudioManager::PlayClick();
  if (!IsPlayable()) return;
  // This only checks that the skip could be paid for and opens the confirmation; the charge is
  // made in SkipThisLevel.
  if (IsFree() || CanPayFor(Booster::Skip, rules.skipTakesItem ? itemNums : 0)) {
    PanelManager::single->OpenCheckPanel();
  } else {
    Shopping();
  }
}

void LetterMode::SkipThisLevel() {
  if (!Slots().IsOpen() || hasPassClick) return;
  // An owned skip is spent even where the coins would be spared.
  const int items = rules.skipTakesItem ? OwnedItems(Booster::Skip) : 0;
  // With free boosters, a player who owns two skips still spends one, while a player who owns none
  // pays nothing.
  if ((items > 0 || !IsFree()) && !Charge(Booster::Skip, items)) return;
  // Set only after the charge, since Shopping refuses to open once IsPlayable sees this flag. From
  // here on it also blocks the other boosters.
  hasPassClick = true;
  OnBoosterUsed(Booster::Skip);
  StopClock();
  StartRoutine(&LetterMode::ShowAnswerAndPass);
}

/// Every reveal locks one more slot, so this ends whatever the player taps meanwhile.
Routine LetterMode::ShowAnswerAndPass() {
  while (!isWin()) {
    // One letter is revealed per frame, without charge or save, until isWin answers true.
    co_await NextFrame();
    SearchHint();
  }
  // No bonus, marked as a skip, with the pause before the next level.
  panduan(false, true, kSkipPause);
  co_await Seconds(kSkipBounceDelay);
  for (const auto& slot : Slots().valueList) slot->StartRoutine(&Valuebtn::Bounce);
}

// ---- The level clock

void LetterMode::StartClock() {
  // A timer that is already running is stopped first, as two would count two seconds for each one.
  StopRoutine(&LetterMode::Timer);
  if (rules.hasLevelClock) StartRoutine(&LetterMode::Timer);
}

Routine LetterMode::Timer() {
  // An unfinished level goes on from its stored time: left at 37 seconds, it resumes at 37.
  usedTime = MPlayerPrefs::GetFloat(kSpendTime);
  for (;;) {
    co_await RealSeconds(1);
    // The routine keeps ticking during a pause, but those seconds are not added.
    if (!pause) ++usedTime;
  }
}

void LetterMode::StopClock() {
  if (!rules.hasLevelClock) return;
  MPlayerPrefs::DeleteKey(kSpendTime);
  StopRoutine(&LetterMode::Timer);
}

void LetterMode::SaveClock() const {
  // The seconds of a level that is over must not be counted against the next.
  if (usedTime > 0 && !IsDecided() && !changing_) MPlayerPrefs::SetFloat(kSpendTime, usedTime);
}

void LetterMode::OnFocus(bool focused) {
  if (!focused) SaveClock();
}

// ---- Pausing and leaving

void LetterMode::Pause() {
  if (IsDecided() || changing_ || pause) return;
  AudioManager::PlaySound(*rules.menuSound);
  HideCoinPanel();
  PanelManager::single->OpenPausePanel();
}

void LetterMode::ClosePausePanel() { PanelManager::single->ClosePausePanel(kPopupTime, {*this, HideCoinPanel}); }

void LetterMode::ResumeLevel() {
  if (changing_) return;
  AudioManager::PlayClick();
  ClosePausePanel();
  ResetLevel();
}

void LetterMode::SetPause(bool isPause) {
  // Stops the level clock from counting and makes IsPlayable refuse boosters.
  pause = isPause;
  if (GameCommon::single) GameCommon::single->SetPause(isPause);
}

void LetterMode::SetButtons(bool interactable) {
  for (Button* button : BtnsTrans->GetAll<Button>()) button->interactable = interactable;
}

void LetterMode::BackToHome() {
  AudioManager::PlayClick();
  SaveGame();
  SaveClock();
  CutAnim::single->LoadScene_Start();
}

void LetterMode::LoadPackage() {
  SaveGame();
  AudioManager::PlayClick();
  CutAnim::single->LoadScene_Level();
}

void LetterMode::ShowCoinPanel() { CoinPanel::single->SetHighSorting(); }

void LetterMode::HideCoinPanel() { CoinPanel::single->SetNormalSorting(); }

// ---- After a pass

void LetterMode::GetBonus() {
  isGetBonus = true;
  MPlayerPrefs::AddInt(PlayerKeyManager::BONUS_COUNT, 1);
}

Routine LetterMode::Celebrate(bool withVoice) {
  // Banner and confetti start together, the voice follows after 0.2 seconds, and the routine ends
  // at 1.1. A usedTime of 40 still earns the best grade, 41 the second.
  bravo->SetBravo_With_GameControl(usedTime);
  bravo->ShowBravo(kBannerStands);
  salute->Play();
  co_await Seconds(kVoiceDelay);
  if (withVoice) PlayVoice(GradeForTime(usedTime));
  co_await Seconds(kBannerRest);
}

bool LetterMode::IsSuccessPanelShown() {
  const Ref<PopupBase> panel = PopupBase::Find(PopupId::Success);
  return panel && panel->object().IsShown();
}

Routine LetterMode::OpenSuccessPanel() {
  // The manager would refuse it, and leave the player on a finished level with no way on.
  while (PanelManager::single->activePanel) co_await NextFrame();
  PanelManager::single->OpenSuccessPanel();
  co_await Seconds(kPopupTime);
}

void LetterMode::CloseSuccessPanel(float seconds) {
  if (PanelManager::single->IsOpen(PopupId::Success)) SuccessPanel::single->CloseSuccess(seconds);
}

void LetterMode::ShowInterAd() {
  if (!AdManager::_instance) return;
  Log::Info("# Show FullAds #");
  // With 6 free levels, level 6 shows no advert and level 7 can.
  if (GameData::level() <= rules.advertFreeLevels) return;
  AdManager& adverts = *AdManager::_instance;
  // Until the pacing clock allows an advert, only the first of the run may pass, and only where
  // firstAdvertAtOnce is set.
  if (!TimerScript::hasInterAd && (adverts.InterAdFirstShow || !rules.firstAdvertAtOnce)) return;

  // Returning before ResetTimer leaves the pacing clock as it was, so a later call can try again
  // at once.
  if (!adverts.ReportInterAdReadiness()) return Log::Info("## FullAds not loaded ##");
  TimerScript::_instance->ResetTimer();
  OnInterstitialDue();
  adverts.ShowInterAd();
  OnInterstitialShown();
}

void LetterMode::push() {
  if (!AdManager::AdvertsRemoved()) PushManager::Instance().Push();
}

void LetterMode::pull() { PushManager::Instance().Pull(); }

void LetterMode::NextLevel() {
  if (changing_) return;
  AudioManager::PlayClick();
  // The record is cleared before MoveOn, which may make another level the current one.
  ClearSave();
  MoveOn();
}

void LetterMode::ResetLevel() {
  // Whatever the old level still had under way ends with it: a skip, a celebration, an earlier restart. A routine
  // that spans several levels belongs to another component.
  StopRoutines();
  CancelCalls();
  // Set before ClearSave, so that nothing can save the old board again while it is being cleared
  // away.
  changing_ = true;
  ClearSave();
  if (salute) salute->Stop();
  StartRoutine(&LetterMode::IResetLevel);
  HideCoinPanel();
}

Routine LetterMode::IResetLevel() {
  Slots().Close();
  // With the default rules the waits are 0.3, 0.2 and 0.25, so the next level is dealt after about
  // 0.75 seconds.
  co_await Seconds(rules.lingerTime);
  isGetBonus = false;
  Slots().Reset();
  co_await Seconds(kSlotsLeaveTime);
  Keys().Reset();
  if (questionText) questionText->resetquestion();
  co_await Seconds(kKeysLeaveTime);

  StopClock();
  // Must drop before DealNextLevel: restoring a record there ends in panduan, which would return
  // at once while this is set.
  changing_ = false;
  ResetLayoutScale();
  DealNextLevel();
  co_await NextFrame();

  if (Title::_instance) Title::_instance->UpdateTitle(level);
  // Listeners such as LayoutAdaptive shrink areas here, so it has to come after ResetLayoutScale.
  onResetLevel.Raise();
  StartClock();
  OnLevelRestarted();
}

void LetterMode::ResetLayoutScale() {
  for (const Ref<Object>& group : {PicsTrans, valueTrans, KeysTrans, BtnsTrans}) {
    if (group) group->SetScale(1);
  }
}

}  // namespace vx
