/*
 * Flies the popup out of the draw button and back into it, and pays for the spin in between.
 * Stopping pays the segment's bonus, starts the button's rest and closes the popup a second later.
 * Hiding clears both spin flags, so each opening allows one spin.
 */
#include "engagement/wheel/lunpan.h"

#include "analytics/reporters/FlurryMsg.h"
#include "engagement/signin/Prize.h"
#include "engagement/wheel/choujiangbtn.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

constexpr float kFlyTime = 0.25f;
constexpr float kButtonScale = 0.15f;
constexpr float kClosesAfter = 1;

}  // namespace

void lunpan::OnShown() {
  // Spin turns the disc relative to where it stands, so the last result has to be undone first.
  zhuanpan->rotation = 0;
  for (int i = 0; i < kSegments; ++i) text[i]->text = TimesText(bonus[i]);
  for (const Ref<Object>& control : controls) control->SetActive(true);
}

void lunpan::Open() {
  object().SetActive(true);
  object().opacity = 0;
  main->SetScale(kButtonScale);
  // Starting small and on top of the button makes the body seem to grow out of it.
  main->SetCanvasPosition(btntrans->object().CanvasPosition());
  FadeGroupTo(*this, 1, kFlyTime).Ease(Ease::OutCubic);
  MoveTo(main, {0, 0}, kFlyTime).Ease(Ease::OutQuad);
  ScaleTo(main, 1, kFlyTime).Ease(Ease::OutQuad);
}

void lunpan::Close() {
  if (doing) return;
  chouing = true;  // a spin begun on the way out would never be seen
  // The object is hidden only after the fade, and OnHidden then lifts the block set above.
  FadeGroupTo(*this, 0, kFlyTime).Ease(Ease::InCubic).OnComplete([this] { object().SetActive(false); });
  MoveOnCanvasTo(main, btntrans->object().CanvasPosition(), kFlyTime).Ease(Ease::InQuad);
  ScaleTo(main, kButtonScale, kFlyTime).Ease(Ease::InQuad);
}

void lunpan::OnStopped(int segment) {
  CoinPanel::single->AddCoin_Old(bonus[segment], zhuanpan);
  choujiangbtn::Init();
  FlurryMsg::Report_lunpan();
  btntrans->SetActive(false);
  CallAfter(kClosesAfter, &lunpan::Close);
}

}  // namespace vx
