/*
 * Keeps a stack of two places, activePanel below and subPanel over it, with one mask for both.
 * Open and Close find the rules and the registered popup by id. Opening ends in Raise, which fades
 * the mask in, brings the popup to the front and grows it. When the lower popup closes, the upper
 * one takes its place, and the mask fades out once neither is left.
 */
#include "shell/popups/PanelManager.h"

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "engine/input/Input.h"
#include "platform/Log.h"
#include "shell/LiveMode.h"
#include "shell/transition/SceneNames.h"

namespace vx {
namespace {

/// A covered popup grows back once the one over it is nearly gone.
constexpr float kRegrowDelay = 0.2f;

void LogIfSet(const char* line) {
  if (line) Log::Info("{}", line);
}

Callback BackKeyStep(PopupBase& popup) { return {popup, &PopupBase::OnClosedByBackKey}; }

}  // namespace

bool PanelManager::hasRanking() { return TestRank.Is("Rank"); }

void PanelManager::OnCreated() {
  // Popups publish themselves when attached, so the chosen form publishes again to be the one that
  // Find returns.
  if (successPanel_rank && successPanel_normal) (hasRanking() ? successPanel_rank : successPanel_normal)->Publish();
}

void PanelManager::Open(PopupId id, float dt, Then then) {
  const PopupRules& rules = RulesOf(id);
  const Ref<PopupBase> popup = PopupBase::Find(id);
  if (!popup) return LogIfSet(rules.absentOnOpen);
  if (activePanel) {
    // With Setting open, Shop may open over it, but Quit is refused because its row does not
    // stack. A third popup is refused whatever its row says.
    if (rules.stacks && !subPanel) OpenPanelAsSub(*popup);
    return;
  }
  activePanel = popup;
  if (rules.pauses) GameCommon::single->pause = true;
  Raise(*popup, dt, then);
  if (rules.clicks) AudioManager::PlayClick();
}

void PanelManager::Close(PopupId id, float dt, Then then) {
  const PopupRules& rules = RulesOf(id);
  const Ref<PopupBase> popup = PopupBase::Find(id);
  if (!popup) return LogIfSet(rules.absentOnClose);
  LogIfSet(rules.onClose);
  // Asked before the stack changes below, since afterwards the popup would no longer count as open
  // and the pause would stay.
  if (rules.pauses && IsOpen(id)) GameCommon::single->pause = false;

  if (popup == subPanel) {
    subPanel = nullptr;
    if (rules.regrows) {
      activePanel->panel().Open(kPopupTime, {}, kRegrowDelay);
    } else {
      // StepAside left the lower popup active at scale 0, so setting the scale is enough to bring
      // it back.
      activePanel->object().SetScale(1);
    }
  } else if (popup == activePanel) {
    DropActivePanel(dt);
  }
  popup->panel().Close(dt, then);
}

bool PanelManager::IsOpen(PopupId id) const {
  const Ref<PopupBase> popup = PopupBase::Find(id);
  return popup && (popup == activePanel || popup == subPanel);
}

void PanelManager::CloseActivePanel() {
  if (const Ref<PopupBase> top = std::exchange(subPanel, nullptr)) {
    top->panel().Close(kPopupTime, BackKeyStep(*top));
    activePanel->panel().Open();
  } else if (activePanel) {
    CloseActivePanel(kPopupTime, BackKeyStep(*activePanel));
  }
}

void PanelManager::CloseActivePanel(float dt, Then then) {
  if (!activePanel || !activePanel->panel().easytoClose) return;
  // Taken first, because DropActivePanel empties activePanel or gives it to the upper popup.
  Panel& closing = activePanel->panel();
  DropActivePanel(dt);
  closing.Close(dt, then);
  AudioManager::PlayClick();
}

void PanelManager::DropActivePanel(float dt) {
  // With Shop over Setting, Shop moves down and the mask stays; with Setting alone, activePanel
  // becomes empty and the mask fades.
  activePanel = std::exchange(subPanel, nullptr);
  if (!activePanel) SetMaskFalse(dt);
}

void PanelManager::OpenPanelAsSub(PopupBase& popup) {
  if (activePanel.Get() == &popup) return;
  subPanel = popup;
  OpenSubPanel();
}

void PanelManager::SetSubPanel(PopupBase& popup) {
  if (activePanel) subPanel = popup;
}

void PanelManager::OpenSubPanel(float dt, Then then) {
  if (!subPanel) return;
  // Held as a reference, since the exchange below may empty subPanel before Raise needs the popup.
  PopupBase& popup = *subPanel;
  if (activePanel) {
    activePanel->panel().StepAside();
  } else {
    activePanel = std::exchange(subPanel, nullptr);
  }
  Raise(popup, dt, then);
}

void PanelManager::Raise(PopupBase& popup, float dt, Then then) {
  SetMaskTrue(popup.rules.maskAlpha, dt);
  popup.object().BringToFront();
  popup.panel().Open(dt, then);
}

void PanelManager::SetMaskTrue(float alpha, float dt) {
  // Also drops the completion that would hide the mask under the new popup.
  maskFalse.Kill();
  if (maskTrue.IsRunning()) return;
  mask->object().SetActive(true);
  mask->color = kClearBlack;
  maskTrue = FadeTo(mask, alpha, dt);
}

void PanelManager::SetMaskFalse(float dt) {
  if (subPanel) return;
  maskTrue.Kill();
  if (maskFalse.IsRunning()) return;
  maskFalse = FadeTo(mask, 0, dt).OnComplete([this] { mask->object().SetActive(false); });
}

void PanelManager::OnFrame(float /*dt*/) {
  if (Input::For(object()).WentDown(Key::Back)) OnBackKey();
}

void PanelManager::OnBackKey() {
  // An open popup takes the key even if easytoClose keeps it open, so no pause or quit panel is
  // tried behind it.
  if (activePanel) {
    CloseActivePanel();
  } else if (LiveMode::current && LiveMode::current->PausesOnBackKey()) {
    OpenPausePanel();
  } else if (IsInScene(kHomeScene)) {
    AudioManager::PlayClick();
    OpenQuitPanel();
  }
}

}  // namespace vx
