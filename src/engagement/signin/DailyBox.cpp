/*
 * Opens a tapped box if a sign-in is due: the other boxes fade, this one plays its opening, and
 * DailyTest stores and pays the day. The animation only shows the prize and hands out nothing
 * itself.
 */
#include "engagement/signin/DailyBox.h"

#include "engagement/signin/DailyPanel.h"
#include "engagement/signin/DailyTest.h"

namespace vx {
namespace {

constexpr float kHideTime = 0.25f;
constexpr float kCentreTime = 0.2f;
constexpr float kOpenScale = 0.8f;
constexpr float kFrameTime = 0.08f;
constexpr float kLightTime = 0.5f;

constexpr float kRewardAfter = 0.2f;
constexpr float kRewardScale = 1.2f;
constexpr float kGrowTime = 0.3f;
constexpr float kHop = 75;
constexpr float kRiseTime = 0.4f;
constexpr float kDropTime = 0.3f;
constexpr float kBoxFadesAfter = 0.1f;
constexpr float kBoxFadeTime = 0.3f;

}  // namespace

void DailyBox::InitReward(const BoxReward& contents) {
  for (int kind = 0; kind < kPrizeKinds; ++kind) {
    // Contents of 0, 2 and 1 show the second kind with a count of 2. If no count is positive, the
    // icon and the text stay as they were.
    if (contents[kind] <= 0) continue;
    rwdIcon->sprite = icons[kind];
    rwdNum->text = TimesText(contents[kind]);
    break;
  }
  rwdIcon->SetNativeSize();
}

void DailyBox::OnClick() {
  // This also loads the day counters that Sign then stores. Once the date is stored, a second tap
  // stops here.
  if (!DailyPanel::single->isDayPass()) return;
  dailyTest->OnBoxClicked(index);
  StartRoutine(&DailyBox::Open);
  dailyTest->Sign();
}

void DailyBox::Hide() { FadeTo(box, 0, kHideTime); }

Routine DailyBox::Open() {
  // Runs beside the scaling for the same time, so waiting for one covers both.
  MoveTo(*this, {0, 0}, kCentreTime);
  co_await ScaleTo(*this, kOpenScale, kCentreTime);
  // Started as its own routine so that the light and the prize need not wait for the last frame.
  StartRoutine(&DailyBox::PlayFrames);
  FadeTo(hikari, 1, kLightTime);
  FadeTo(hikari2, 1, kLightTime);
  co_await Seconds(kRewardAfter);

  ScaleTo(reward, kRewardScale, kGrowTime);
  FadeGroupTo(reward, 1, kRiseTime);
  co_await MoveYTo(reward, kHop, kRiseTime);
  MoveYTo(reward, 0, kDropTime);
  // The fade begins while the prize is still dropping and ends about 1.2 seconds after the tap,
  // when DailyTest pays.
  co_await Seconds(kBoxFadesAfter);
  for (const Ref<Image>& image : {hikari, hikari2, box}) FadeTo(image, 0, kBoxFadeTime);
}

Routine DailyBox::PlayFrames() {
  for (const Sprite& frame : animList) {
    box->sprite = frame;
    co_await Seconds(kFrameTime);
  }
}

}  // namespace vx
