/*
 * Grows a popup from scale 0 with an overshoot and keeps PanelMask locked until it has landed. The
 * two PanelIn overloads that take a mask run through GrowOverMask, which names the popup as the
 * mask's target; the third goes straight to Grow. Both _instance pointers must be set before an
 * entrance starts.
 */
#include "shell/legacy/UIAnim.h"

#include "core/language/LanguagePicture.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"
#include "shell/legacy/PanelMask.h"

namespace vx {
namespace {

constexpr int kMaskIndex = 800;
// Higher than kMaskIndex, so that the panel stands after the mask among its siblings.
constexpr int kPanelIndex = 900;
constexpr float kGrowTime = 0.25f;
constexpr float kSlowGrowTime = 0.3f;
constexpr float kOvershoot = 1.2f;

}  // namespace

void UIAnim::OnCreated() {
  _instance = this;
  onLanguageChanged(MPlayerPrefs::GetLanguage());
}

void UIAnim::onLanguageChanged(const std::string& language) {
  nextbtn_x = LanguagePicture(language, "button/next");
  nextbtn = LanguagePicture(language, "button/next1");
}

Routine UIAnim::PanelIn(Ref<Object> panel, Ref<Object> mask, Ref<Object> /*coinPanel*/) {
  co_await EndOfFrame();
  Log::Info("s : 0");
  co_await GrowOverMask(panel, mask, kSlowGrowTime);
}

Routine UIAnim::PanelIn(Ref<Object> panel, Ref<Object> mask) { return GrowOverMask(panel, mask, kGrowTime); }

Routine UIAnim::PanelIn(Ref<Object> panel, float scale) { return Grow(panel, scale, kGrowTime); }

Routine UIAnim::GrowOverMask(Ref<Object> panel, Ref<Object> mask, float seconds) {
  mask->SetSiblingIndex(kMaskIndex);
  mask->SetActive(true);
  PanelMask::_instance->SetTarget(panel);
  co_await Grow(panel, 1, seconds);
}

Routine UIAnim::Grow(Ref<Object> panel, float scale, float seconds) {
  const Ref<PanelMask> mask = PanelMask::_instance;
  panel->SetSiblingIndex(kPanelIndex);
  panel->SetScale(0);
  panel->SetActive(true);
  // Either flag alone makes PanelMask::ClosePanel return early, so a click during the growth is
  // ignored.
  mask->interact = false;
  mask->isopening = true;
  co_await _instance->ScaleTo(panel, scale, seconds).Ease(Ease::OutBack, kOvershoot);
  mask->interact = true;
  mask->isopening = false;
}

}  // namespace vx
