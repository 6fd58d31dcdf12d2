/*
 * Plays out a win on the sign-in wheel. When the wheel stops, the prize moves from its segment to
 * a covering layer; GetReward then pays it, counts the claim and signs the day. The routines it
 * starts put the prize away, switch the segment's level and close the panel. The stored claim
 * count alone decides a level, and index carries the won segment from one step to the next.
 */
#include "engagement/wheel/DailyLunpanTest.h"

#include "core/language/multiLangConst.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "engagement/signin/DailyPanel.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "platform/Log.h"

namespace vx {
namespace {

constexpr float kShrinkTime = 0.5f;
constexpr float kPauseForCoins = 1.5f;
constexpr float kPauseForItems = 0.6f;

constexpr float kLiftTime = 0.2f;
constexpr float kMaskAlpha = 0.6f;
constexpr float kQuickFade = 0.15f;
constexpr float kFrameTime = 0.1f;

constexpr float kLongestTip = 5;
constexpr float kClosesAfterTip = 0.3f;
constexpr float kClosesWithoutTip = 0.95f;

std::string ClaimsKey(int segment) { return "reward_count_" + std::to_string(segment); }

bool IsOdd(int number) { return number % 2 != 0; }

std::string TipText() {
  // English is the last resort, so its entry must exist.
  const auto translated = multiLangConst::GetValue(GameData::lang(), "lunpan");
  return translated ? *translated : multiLangConst::GetValue("English", "lunpan").value();
}

}  // namespace

void DailyLunpanTest::SetReward() {
  for (int i = 0; i < kSegments; ++i) SetReward(i);
}

// An even claim count means low and an odd one high: segment 0 shows x20 at count 0, x40 at count
// 1 and x20 again at count 2.
void DailyLunpanTest::SetReward(int i) {
  const bool isHigh = IsOdd(MPlayerPrefs::GetOrCreateInt(ClaimsKey(i), 0));
  reward[i] = (isHigh ? reward2 : reward1)[i];
  itemImgs[i]->sprite = (isHigh ? highreward : lowreward)[i];
  text[i]->text = TimesText(reward[i]);
}

void DailyLunpanTest::ChouJiang() {
  Log::Info("抽奖");  // "prize draw"
  PrizeWheel::ChouJiang();
}

void DailyLunpanTest::OnStopped(int segment) {
  index = segment;
  SetGettingReward(index);
  item[index]->SetActive(false);
  gettingMask->object().SetActive(true);
}

void DailyLunpanTest::SetGettingReward(int i) {
  gettingItem->sprite = typeSprite[static_cast<int>(type[i])];
  gettingReward->text = TimesText(reward[i]);
}

void DailyLunpanTest::GetReward() {
  if (!daily->isDayPass()) return;
  // Taken before the increment, because the animation must start from the level that was just won.
  // The array reward also still holds that level's amount, so the player gets what the layer
  // showed.
  const int count = MPlayerPrefs::GetInt(ClaimsKey(index));
  MPlayerPrefs::AddInt(ClaimsKey(index), 1);
  PayPrize(type[index], reward[index]);
  Sign();
  StartRoutine(&DailyLunpanTest::PutPrizeAway, count);
}

Routine DailyLunpanTest::PutPrizeAway(int count) {
  co_await ScaleTo(gettingItem, 0, kShrinkTime).Ease(Ease::InBack);
  co_await Seconds(type[index] == Prize::Coins ? kPauseForCoins : kPauseForItems);
  ChangeAnim(count, index);
  gettingMask->object().SetActive(false);
}

Routine DailyLunpanTest::ChangeLevel(int count, int i) {
  // The count is the one before this win. Segment 3 at count 1 was high, so it plays yellow to
  // white; at count 0 it plays white to yellow.
  const bool wasHigh = IsOdd(count);
  const Frames& down = IsOdd(i) ? anim_yellow_white : anim_blue_white;
  const Frames& up = IsOdd(i) ? anim_white_yellow : anim_white_blue;
  const Frames& frames = wasHigh ? down : up;

  for (const Ref<Image>& layer : {changeAnim, blingbling, animMask}) layer->object().SetActive(true);
  changeAnim->sprite = frames.front();
  changeAnim->color = blingbling->color = kClearWhite;
  animMask->color = kClearBlack;
  changeAnim->object().SetScale(kWedgeRestScale);
  FadeTo(animMask, kMaskAlpha, kQuickFade);
  FadeTo(changeAnim, 1, kLiftTime);
  FadeTo(blingbling, 1, kLiftTime);
  co_await ScaleTo(changeAnim, 1, kLiftTime);

  co_await Seconds(kFrameTime);
  for (const Sprite& frame : frames) {
    changeAnim->sprite = frame;
    co_await Seconds(kFrameTime);
  }

  ScaleTo(changeAnim, kWedgeRestScale, kLiftTime);
  // The wedge underneath changes while the animated one still covers it, so the fade reveals the
  // new level.
  itemImgs[i]->sprite = (wasHigh ? lowreward : highreward)[i];
  FadeTo(changeAnim, 0, kLiftTime).OnComplete([this, i] {
    // Reads the count again, now one higher. Segment 1 won at count 0 is now at 1, so its next
    // prize is 2 magnifiers.
    SetReward(i);
    // OnStopped hid the label and prize; they return only now, with the new amount.
    item[i]->SetActive(true);
    item[i]->SetScale(1);
    item[i]->opacity = 0;
    FadeGroupTo(item[i], 1, kQuickFade);
  });
  FadeTo(blingbling, 0, kLiftTime);
  FadeTo(animMask, 0, kQuickFade);

  if (MPlayerPrefs::HasKey("LunpanTips")) {
    // Nothing above waits for the last fades, so this delay must outlast them: 0.2 seconds for the
    // wedge and 0.15 for its label.
    CallAfter(kClosesWithoutTip, &DailyLunpanTest::Close);
  } else {
    co_await ShowTip();
    CallAfter(kClosesAfterTip, &DailyLunpanTest::Close);
  }
}

Routine DailyLunpanTest::ShowTip() {
  tip->GetInChildren<Label>()->text = TipText();
  tip->SetActive(true);
  TipmaskHole->SetActive(true);
  const double end = Stage::Get().gameTime() + kLongestTip;
  // Waits a frame before the first look at the input, so a press from the current frame cannot
  // dismiss the tip.
  do {
    co_await NextFrame();
  } while (Stage::Get().gameTime() < end && !Input::For(object()).AnythingWentDown());
  tip->SetActive(false);
  TipmaskHole->SetActive(false);
}

void DailyLunpanTest::UpdateReward(int) { Log::Info("Update reward"); }

void DailyLunpanTest::Sign() { daily->SetData(); }

void DailyLunpanTest::Close() { daily->Close(); }

}  // namespace vx
