/*
 * Animates the banner: it pops up from nothing, rests, then sinks and fades together, and is
 * hidden 0.9 seconds after the start.
 */
#include "modes/daily/word/DailyChallengeBravo.h"

#include "platform/Platform.h"

namespace vx {
namespace {

constexpr float kMoveTime = 0.3f;
constexpr float kLeavesAfter = 0.6f;

/// 150 units on a screen of 1080 x 1920.
float StartHeight(const ScreenSize& screen) { return 1.78f / screen.Tallness() * screen.width / 1080 * 150; }

}  // namespace

void DailyChallengeBravo::BravoAnim() {
  // The last run left the banner transparent at height 0, so its start state is set again.
  bravo->SetScale(0);
  bravo->opacity = 1;
  bravo->position = {0, StartHeight(Platform::Get().device.screen)};
  bravo->SetActive(true);
  ScaleTo(bravo, 1, kMoveTime).Ease(Ease::OutBack);
  MoveYTo(bravo, 0, kMoveTime).Delay(kLeavesAfter).OnComplete([this] { bravo->SetActive(false); });
  FadeGroupTo(bravo, 0, kMoveTime).Delay(kLeavesAfter);
}

}  // namespace vx
