// The one-time offer of the other theme.
#pragma once

#include "shell/popups/Popup.h"

namespace vx {

class ThemeChange : public Popup<ThemeChange, PopupId::ThemeChange> {
 public:
  int targetTheme = 0;

  /// Whether the player has met the themes, in this offer or in the picker.
  static bool HasShown();
  static void MarkShown();

  /// Only once for each install.
  void Open();
  void Close();
  void OnClickOK();
  void Reload();
};

}  // namespace vx
