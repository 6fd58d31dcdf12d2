/*
 * Takes a card from its breathing state to its turned one, by one of two paths. A free card turns,
 * pays and informs the panel at once; a card behind an advert hands its amount to the panel and
 * opens the advert instead. gotReward separates the two states: it ends the breathing and blocks
 * further taps.
 */
#include "engagement/signin/DailyCard.h"

#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "engagement/signin/NewDailypanel.h"
#include "services/ads/ADloading.h"
#include "services/ads/AdManager.h"

namespace vx {
namespace {

constexpr float kBreathScale = 1.05f;
constexpr float kBreathTime = 0.8f;
constexpr float kFrameTime = 0.1f;
constexpr float kCoinsFadeTime = 0.3f;

}  // namespace

void DailyCard::InitCard(int idx) {
  StopRoutines();
  gotReward = false;
  card->sprite = cardSprites.front();
  rewardObj->opacity = 0;
  index = idx;
  BreatheAnim();
  // A reset card is free, so SetNeedWatchAd(true) has to come after InitCard.
  SetNeedWatchAd(false);
}

void DailyCard::SetNeedWatchAd(bool need) {
  needWatchAds = need;
  adMark->SetActive(need);
}

void DailyCard::SetReward(int count) {
  rewardCount = count;
  rewardText->text = std::to_string(count);
}

void DailyCard::BreatheAnim() { StartRoutine(&DailyCard::Breathe); }

Routine DailyCard::Breathe() {
  do {
    co_await ScaleTo(card, kBreathScale, kBreathTime).Ease(Ease::InOutQuad);
    co_await ScaleTo(card, 1, kBreathTime).Ease(Ease::InOutQuad);
  } while (!gotReward);
}

void DailyCard::OnPointerClick() {
  if (!gotReward) OnClick();
}

void DailyCard::OnClick() {
  NewDailypanel& panel = *NewDailypanel::single;
  if (panel.IsClaimed()) return;
  AudioManager::PlayClick();
  if (needWatchAds && !AdManager::_instance->rewardedAdIsLoaded()) {
    // Hands over OnClick itself, so a retry passes all the checks again. The amount is drawn below
    // this point, which means waiting for an advert draws none.
    return ADloading::single->WaitingForRewardAD(*this, &DailyCard::OnClick);
  }
  SetReward(panel.GetCardRewardCount());
  if (!needWatchAds) return ShowCardAndGetReward();
  // The panel gets the amount and the card's index first, because this path ends without turning
  // or paying the card.
  panel.SetCardReward(rewardCount, index);
  FlurryMsg::OnVideoAdsOpen(VideoSource::DailyCard);
  AdManager::_instance->UserChoseToWatchAd(RewardId::SignInCard);
}

void DailyCard::ShowCardAndGetReward() {
  // Turning comes first, so IsTurned already holds when the panel is told of the click.
  Turn();
  AddReward();
  NewDailypanel::single->AfterClickFirstCard();
}

void DailyCard::AddReward() { NewDailypanel::single->AddReward(rewardCount); }

void DailyCard::JustShowCard() {
  SetReward(NewDailypanel::single->GetCardRewardCount());
  Turn();
}

void DailyCard::Turn() {
  gotReward = true;
  adMark->SetActive(false);
  StartRoutine(&DailyCard::TurnAnim);
}

Routine DailyCard::TurnAnim() {
  // Five sprites take half a second; only then do the coins fade in, together with the burst.
  for (const Sprite& frame : cardSprites) {
    card->sprite = frame;
    co_await Seconds(kFrameTime);
  }
  FadeGroupTo(rewardObj, 1, kCoinsFadeTime);
  burst->Play();
}

}  // namespace vx
