/*
 * Prepares a popup on attachment; its row can forbid the back key, but never allows it again.
 */
#include "shell/popups/Popup.h"

namespace vx {

void PopupBase::OnAttached() {
  if (!object().Get<Panel>()) object().Add<Panel>();
  if (!rules.easytoClose) panel().easytoClose = false;
  object().SetActive(false);
  Publish();
}

}  // namespace vx
