/*
 * Presents the result of a pass as a timed sequence. OnShown sets the title and starts one of two
 * opening routines; both begin with BeginOpening, show the answer, fill the bar after a bonus pass
 * and finish in EndOpening. From there either the chest routine or the line of encouragement
 * follows. The flag owesChest_ ties the parts together: it is set as the opening begins, blocks
 * the back key, and is cleared by AddCoin when the chest pays. OnHidden undoes what an interrupted
 * sequence has left behind.
 */
#include "riddle/result/SuccessPanel.h"

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engagement/ranking/RankingPanel.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "riddle/level/nextbtn.h"
#include "riddle/result/AnswerLetters.h"
#include "riddle/result/EncourageText.h"
#include "riddle/result/GradeLettering.h"
#include "riddle/result/LevelRateTest.h"
#include "riddle/sentence/SentenceLayout.h"
#include "services/ads/AdManager.h"
#include "shell/LiveMode.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/CoinPanel.h"
#include "shell/coins/OwedChest.h"
#include "shell/coins/RewardSlider.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

/// The last level that has had its line of encouragement.
constexpr const char* kClearLevelKey = "ClearLevelNum";

constexpr float kLettersAfter = 0.3f;
constexpr float kRankAgainAfter = 0.5f;
constexpr float kRankTime = 1;
constexpr float kNextGrowTime = 0.3f;
constexpr float kNextBesideOffer = -210;
constexpr float kWaitingOpacity = 0.4f;
constexpr float kChestAfter = 0.1f;
constexpr float kMakeWayTime = 0.3f;
constexpr float kEncourageAfter = 0.5f;
constexpr float kEncourageFadeTime = 0.35f;

constexpr float kOldGrowTime = 0.35f;
constexpr float kOldOvershoot = 1.2f;
constexpr float kTitlePunch = 0.2f;
constexpr float kTitlePunchTime = 0.5f;

int ChestPeriod() { return CostTest.GetBoxRewardPer(); }

// The casts keep the fraction: 2 passes of a period of 5 give 0.4, where integer division would
// give 0.
float ShareOfPeriod(int count) { return static_cast<float>(count) / static_cast<float>(ChestPeriod()); }

/// 1 on a phone, down to 0.75 on a 3:4 tablet.
float OldPanelScale(float tallness) { return std::min(1.0f, 1 - 0.25f * (16.0f / 9 - tallness) / (4.0f / 9)); }

bool OffersAdvertAfter(int level) {
  const int firstOffer = ADEffectTest.Is(ADEffectTest.E) ? 4 : 3;
  const int step = MPlayerPrefs::GetInt(PlayerKeyManager::tutorialstep);
  // During tutorial steps 0 to 3 the offer is held back up to level 2, or up to level 3 in variant
  // E. Beyond that, it depends only on whether a rewarded advert is at hand.
  if (step >= 0 && step <= 3 && level < firstOffer) return false;
  return AdManager::HasRewardedAd();
}

void SetEscape(bool allowed) {
  if (LiveMode::current) LiveMode::current->escape = allowed;
}

void SetBtns(bool interactable) {
  if (LiveMode::current) LiveMode::current->SetButtons(interactable);
}

void ShowInterAd() {
  if (LiveMode::current) LiveMode::current->ShowInterAd();
}

}  // namespace

void SuccessPanel::SetBonus(int count, bool isBonusPass) {
  bonus = count;
  isGetBonus = isBonusPass;
}

// ---- Showing and hiding

void SuccessPanel::OnShown() {
  // These listeners belong to the time on screen; OnHidden takes them off the box's events again.
  BoxAnim::onBoxOpened.Join(*this, &SuccessPanel::AddCoin);
  BoxAnim::onAnimEnd.Join(*this, &SuccessPanel::ClearSlider);
  RewardTable::OnPayout(RewardId::LevelComplete, *this, &SuccessPanel::GetReward);
  RewardTable::OnDismissal(RewardId::LevelComplete, *this, &SuccessPanel::ChangeBtn);
  // An earlier showing may have ended with the spent picture, which SetAdState would take for a
  // spent offer.
  adbtn->sprite = adbtnsprite;
  SetChoices(true);
  SetBravo();
  OpenAnim();
  // The first showing sets the ranking up at once; later ones wait half a second.
  if (rankingPanel && rankInit) {
    CallAfter(kRankAgainAfter, &SuccessPanel::ShowRankPanel);
  } else if (rankingPanel) {
    ShowRankPanel();
  }
  if (showsRate) SetRate();
  // SetRate may just have changed the panel's size and the chest's place, so this comes after it.
  boxAnim->UpdatePos();
}

void SuccessPanel::OnHidden() {
  if (object().IsDoomed()) return;
  // Without this, a ranking still waiting for its delay would appear after the panel has gone.
  CancelCall(&SuccessPanel::ShowRankPanel);
  if (rankingPanel) rankingPanel->object().SetActive(false);
  BoxAnim::onBoxOpened.Leave(*this);
  BoxAnim::onAnimEnd.Leave(*this);
  // The player may have moved on before the opening or the chest had ended.
  SetBtns(true);
  SetEscape(true);
  GameCommon::single->escape = true;
  CoinPanel::single->SetNormalSorting();
}

void SuccessPanel::OnFrame(float /*dt*/) {
  if (!inMainSequence || !Input::For(object()).WentDown(Key::Back)) return;
  // Not while the panel is closing already, and never past a chest that has yet to pay.
  if (GameCommon::single->escape && !owesChest_ && PanelManager::single->activePanel.Get() == this) {
    LiveMode::current->NextLevel();
  }
}

void SuccessPanel::CloseSuccess(float t) {
  // Else the opening could still put an interstitial over the next level.
  StopRoutines();
  // A second tap during the closing time must not start anything more.
  SetChoices(false);
  PanelManager::single->CloseSuccessPanel(t, {*this, &SuccessPanel::OnClose});
}

void SuccessPanel::OnClose() {
  ResetEncourageText();
  wordPos->ResetWord();
}

// Multiple-choice levels are graded by wrong choices, bonus passes by time, and other passes are
// simply Good.
std::optional<Grade> SuccessPanel::GradeOfPass() const {
  if (type == LevelRecord::kSelect) return GradeForWrongChoices(wrongCount);
  return isGetBonus ? GradeForTime(usedTime) : Grade::Good;
}

void SuccessPanel::SetBravo() {
  const std::optional<Grade> grade = GradeOfPass();
  const bool failed = !grade;
  animObject->SetActive(!failed);
  title->object().SetActive(!failed);
  title_text->object().SetActive(!failed);
  title_fail->object().SetActive(failed);
  // The flag serves as the index: false picks picture 0, the normal one, and true picks picture 1.
  titleBanner->sprite = tbSprite[failed];
  crown->sprite = crownSprite[failed];
  // A lost level has no grade to read, so nothing below may run for it.
  if (failed) return;
  title->sprite = TitlePictureOf(*grade);
  title->SetNativeSize();
  title_text->text = TextOf(*grade);
}

void SuccessPanel::ShowRankPanel() {
  rankingPanel->object().SetActive(true);
  rankingPanel->hasReward = hasReward;
  rankingPanel->InitRankPanel(isGetBonus);
  rankInit = true;
}

// ---- The opening

void SuccessPanel::OpenAnim() {
  // An opening or chest routine still under way would otherwise run along with the new opening and
  // change the same objects.
  StopRoutines();
  StartRoutine(usesOldEntrance ? &SuccessPanel::SuccessPanelIn : &SuccessPanel::OpenAnimCo);
}

Routine SuccessPanel::OpenAnimCo() {
  BeginOpening();
  if (type == LevelRecord::kSentence) {
    ShowSentence();
  } else {
    // The letters must be built before SpellAnswer reveals them. A sentence skips the spelling and
    // appears at once.
    wordPos->Build(Words());
    co_await SpellAnswer();
  }
  if (isGetBonus) co_await FillBar();
  // Gives the player a moment with the ranking before the buttons and a possible interstitial
  // come.
  if (rankingPanel && rankingPanel->object().IsActive()) co_await Seconds(kRankTime);
  EndOpening();
}

Routine SuccessPanel::SuccessPanelIn() {
  BeginOpening();
  // Unlike the newer opening, this one spells a sentence in letters too, as a single row.
  wordPos->BuildRow(type == LevelRecord::kSentence ? sentence : Words());
  // It takes the growing over from the panel manager.
  co_await EndOfFrame();
  panel().StepAside();
  ScaleTo(*this, OldPanelScale(Platform::Get().device.screen.Tallness()), kOldGrowTime)
      .Ease(Ease::OutBack, kOldOvershoot);
  co_await SpellAnswer();
  PunchScale(titleBanner, kTitlePunch, kTitlePunchTime);
  if (isGetBonus) co_await FillBar();
  EndOpening();
}

void SuccessPanel::BeginOpening() {
  // Escape stays off until EndOpening, or until OnHidden if the panel goes first.
  SetEscape(false);
  // A chest is due on each full period, or when an earlier one was never paid. With a period of 5,
  // pass 10 earns one, and pass 11 still opens it if it was left unopened.
  owesChest_ = (hasReward && bonus % ChestPeriod() == 0) || OwedChest::IsOwed();
  // The debt is noted before the chest appears and cleared only by AddCoin, so leaving early does
  // not lose it.
  if (owesChest_) OwedChest::Owe();
  nextbtn_->object().SetActive(false);
  adbtn->object().SetActive(false);
  chestPrompt->SetActive(false);
  ResetEncourageText();

  // The bar starts where it stood before this pass. With a period of 5, bonus pass 5 starts at 4
  // and bonus pass 6 at 0; a pass without bonus starts at its own count, since FillBar will not
  // run.
  const int before = (isGetBonus ? std::max(bonus - 1, 0) : bonus) % ChestPeriod();
  SetBarText(before);
  rewardSlider->InitProgress(ShareOfPeriod(before));

  // A chest in an earlier showing may have left the answer and the ranking faded out.
  FadeResult(1, 0);
  // Both forms of the answer are cleared, as the last level may have used the other one.
  Stlayout->HideAll();
  wordPos->ResetWord();
  CoinPanel::single->SetHighSorting();
}

void SuccessPanel::ShowSentence() {
  Stlayout->SetSentenceItems(sentence);
  // The order matters: the grid needs the widths of the new words, and FitInto needs the rows that
  // the grid has worked out.
  Stlayout->InitGrid(true);
  Stlayout->FitInto(answerArea->size);
}

Routine SuccessPanel::SpellAnswer() {
  // EndOpening switches these buttons on again; when a chest is due, that is left to OnHidden.
  SetBtns(false);
  co_await Seconds(kLettersAfter);
  AudioManager::PlaySound(AudioManager::levelclear);
  co_await wordPos->Reveal();
}

void SuccessPanel::SetBarText(int count) {
  rewardSlider->SetText(count, ChestPeriod());
  if (!usesOldEntrance) return;
  // Replaces the plain text that SetText has just written with a coloured one.
  rewardSlider->text->text =
      fmt::format("<color=#bc4b00>{}</color><color=#1f1d1e> / {} </color>", count, ChestPeriod());
}

Routine SuccessPanel::FillBar() {
  // A completed period shows as full, not as empty: with a period of 5, pass 5 fills to 5 of 5,
  // while pass 7 fills to 2 of 5.
  const int count = bonus % ChestPeriod() == 0 ? ChestPeriod() : bonus % ChestPeriod();
  co_await rewardSlider->Fill(ShareOfPeriod(count));
  SetBarText(count);
}

void SuccessPanel::EndOpening() {
  SetAdState();
  ShowInterAd();
  if (owesChest_) {
    // The encouragement would hide the chest, so here it waits for SliderToZero.
    StartRoutine(&SuccessPanel::GetCoinBox);
  } else {
    ShowEncourageText(kEncourageAfter);
    SetBtns(true);
  }
  SetEscape(true);
}

// ---- The advert offer

void SuccessPanel::SetAdState() {
  const bool offers = OffersAdvertAfter(level);
  adbtn->object().SetActive(offers);
  offers ? nextbtn_->State_x() : nextbtn_->State_normal();

  Object& next = nextbtn_->object();
  next.position.x = offers ? kNextBesideOffer : 0;
  next.SetScale(0);
  next.SetActive(true);
  ScaleTo(next, 1, kNextGrowTime).OnComplete([this] {
    // The offer may have been spent or hidden while the button grew, and then it must not start to
    // move.
    if (adbtn->object().IsShown() && adbtn->sprite == adbtnsprite) adbtn->object().Get<Animation>()->Play();
  });
}

void SuccessPanel::SetChoices(bool interactable) {
  for (Object* choice : {&nextbtn_->object(), &adbtn->object()}) {
    choice->Get<Button>()->interactable = interactable;
    choice->opacity = interactable ? 1 : kWaitingOpacity;
  }
}

void SuccessPanel::OnAdClick() {
  // The outcome comes back through the two handlers joined in OnShown: GetReward for the payout
  // and ChangeBtn for the closing.
  AdManager::_instance->UserChoseToWatchAd(RewardId::LevelComplete);
  FlurryMsg::OnRewardedAdPlayed(RewardSource::LevelPass);
  FlurryMsg::OnVideoAdsOpen(VideoSource::LevelPassed);
}

void SuccessPanel::GetReward() { CoinPanel::single->AddCoin_New(kAdvertCoins); }

void SuccessPanel::ChangeBtn() {
  Object& button = adbtn->object();
  // The changed picture also keeps the callback in SetAdState from starting the animation again.
  adbtn->sprite = adbtn_x;
  button.Get<Button>()->interactable = false;
  button.Get<Animation>()->Stop();
  button.SetScale(1);
}

// ---- The chest

Routine SuccessPanel::GetCoinBox() {
  // Neither button can be used until AddCoin has paid, so the player cannot skip the chest.
  SetChoices(false);
  co_await Seconds(kChestAfter);
  FadeResult(0, kMakeWayTime);
  boxAnim->ShowBox();
  // The prompt must not ask for a tap before the box accepts one.
  co_await boxAnim->UntilItTakesTaps();
  chestPrompt->SetActive(true);
  while (!boxAnim->isopened) co_await NextFrame();
  chestPrompt->SetActive(false);
}

void SuccessPanel::FadeResult(float presence, float seconds) {
  // Fades still running would pull the same objects toward another value.
  for (Tween& fade : std::exchange(resultFades_, {})) fade.Kill();
  resultFades_.push_back(FadeGroupTo(answerArea, presence, seconds));
  // The list shrinks instead: merely unseen, its name field would take the tap that is meant for the chest.
  if (rankingPanel) resultFades_.push_back(ScaleTo(rankingPanel, presence, seconds));
}

void SuccessPanel::AddCoin() {
  // The exchange makes the chest pay once for each opening; a further event finds the flag cleared
  // and does nothing.
  if (!std::exchange(owesChest_, false)) return;
  OwedChest::Paid();
  CoinPanel::single->AddCoin_New(CostTest.GetBoxRewardCount());
  SetChoices(true);
  FadeResult(1, kMakeWayTime);
}

void SuccessPanel::ClearSlider() {
  // OnFrame needs this flag before it lets the back key move on.
  GameCommon::single->escape = true;
  StartRoutine(&SuccessPanel::SliderToZero);
}

Routine SuccessPanel::SliderToZero() {
  // A chest owed from an earlier pass leaves the passes made since on the bar.
  const int since = bonus % ChestPeriod();
  // With a period of 5, the bar drains to 0 after pass 5, but to 2 of 5 when pass 7 opens an
  // overdue chest.
  co_await rewardSlider->Drain(ShareOfPeriod(since));
  ShowEncourageText(0);
  SetBarText(since);
}

// ---- Encouragement and rating

void SuccessPanel::ShowEncourageText(float delay) {
  if (!inMainSequence) return;
  // The stored number is the highest level reached, so replaying an earlier level brings no line.
  if (MPlayerPrefs::HasKey(kClearLevelKey) && MPlayerPrefs::GetInt(kClearLevelKey) >= level) return;
  // Stored before the language and experiment checks, so a level passed without a line does not
  // get one later.
  MPlayerPrefs::SetInt(kClearLevelKey, level);
  if (GameCommon::language() != "English" || !EncourageTest.Is(EncourageTest.Encourage)) return;
  if (!encourageText->SetText(level)) return;
  encourageText->object().SetActive(true);
  // The bar and the chest give up their place only when the fade starts, not during the delay.
  encourageFade_ =
      FadeTo(encourageText->text, 1, kEncourageFadeTime).Delay(delay).OnStart([this] { ShowProgress(false); });
}

void SuccessPanel::ResetEncourageText() {
  // The pending fade goes first, or its start could hide the bar again after it is shown below.
  encourageFade_.Kill();
  encourageText->text->color.a = 0;
  encourageText->object().SetActive(false);
  ShowProgress(true);
}

void SuccessPanel::ShowProgress(bool shown) {
  boxAnim->object().SetActive(shown);
  rewardSlider->object().SetActive(shown);
}

void SuccessPanel::SetRate() {
  // Show hides the view and Init may reveal it, so the reverse order would leave it hidden.
  levelratetest->Show();
  levelratetest->Init(level, GameCommon::language());
}

void SuccessPanel::Like() { Rate(LevelRateTest::kLiked); }

void SuccessPanel::Dislike() { Rate(LevelRateTest::kDisliked); }

void SuccessPanel::Rate(int rating) {
  // Checked before the report, so that a repeated tap is not counted twice.
  if (LevelRateTest::IsRated(level)) return Log::Info("hasRate");
  FlurryMsg::Report_LevelRate(rating, level);
  rating == LevelRateTest::kLiked ? levelratetest->like() : levelratetest->dislike();
}

}  // namespace vx
