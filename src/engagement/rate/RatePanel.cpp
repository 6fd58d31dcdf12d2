/*
 * Keeps the chosen number of stars until the player confirms it. A confirmed rating is stored and
 * reported before the panel closes; without a star the body only shakes. Opening pauses a running
 * level, and closing by button or back key passes through ResumeGame.
 */
#include "engagement/rate/RatePanel.h"

#include <cmath>
#include <numbers>

#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "services/remote/AndroidUtil.h"
#include "shell/LiveMode.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr float kStarGrowTime = 0.15f;
constexpr float kShakeTime = 0.2f;
constexpr float kShakeReach = 5;
constexpr float kShakeSwings = 2;

bool IsOpen() { return PanelManager::single->IsOpen(PopupId::Rate); }

}  // namespace

void RatePanel::Open() {
  PanelManager::single->OpenRatePanel();
  // Pauses only if the panel really opened, since it is the closing that lets time run again.
  if (IsOpen() && LiveMode::current) LiveMode::current->SetTimePause();
}

void RatePanel::OnClickStar(int n) {
  rate = n;
  RatePoint(n);
}

void RatePanel::RatePoint(int n) {
  for (int i = 0; i < std::ssize(stars); ++i) {
    Image& star = *stars[i];
    if (i >= n) {
      // Tests the alpha before it is set below, so only a star that was empty pops up. Going from
      // 2 to 4 animates the third and fourth and leaves the first two as they are.
      star.object().SetScale(1);
    } else if (star.color.a < 0.1f) {
      star.object().SetScale(0);
      ScaleTo(star, 1, kStarGrowTime).Ease(Ease::OutBack);
    }
    star.color = kWhite.WithAlpha(i < n ? 1 : 0);
  }
}

void RatePanel::OnRateBtnClick() {
  // A second tap while it closes must not rate twice.
  if (bounce_.IsRunning() || !IsOpen()) return;
  if (rate == 0) return Shake();
  MPlayerPrefs::SetBool(kRatedKey, true);
  FlurryMsg::Report_RatePoint(rate);
  if (rate >= kMostStars) AndroidUtil::JumpToGoolge(AndroidUtil::OwnPackage());
  CloseRatePanel();
}

void RatePanel::Shake() {
  // Two full sine swings: an eighth of the way in, the body is 5 to the right of its rest, and at
  // the end it is back. The rest position is captured once, before the body moves.
  const auto swing = [this, rest = body->position.x](float progress) {
    body->position.x = rest + kShakeReach * std::sin(progress * kShakeSwings * 2 * std::numbers::pi_v<float>);
  };
  // The last call sets the exact rest position, which the rounded sine of the final step may miss.
  bounce_ =
      Tween(*this, *body, kShakeTime, [swing] { return swing; }).Ease(Ease::Linear).OnComplete([swing] { swing(0); });
}

void RatePanel::CloseRatePanel() {
  AudioManager::PlayClick();
  ResumeGame();
  PanelManager::single->CloseRatePanel();
}

void RatePanel::ResumeGame() {
  GameCommon::single->escape = true;
  if (LiveMode::current) LiveMode::current->SetTimeContinue();
}

}  // namespace vx
