// Asks whether to skip the level, and names the price.
#pragma once

#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

namespace vx {

class CheckPanel : public Popup<CheckPanel, PopupId::Check> {
 public:
  Ref<Label> txt;

  void CheckTrue();
  void Close();

 private:
  void OnShown() override;
  /// The confirmed popup has closed.
  void true_callback();
  /// Closes the popup, unless a tap has already done so.
  void Answer(const Callback& then);
};

}  // namespace vx
