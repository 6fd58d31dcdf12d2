// The one-time offer to remove adverts, which leads to the coin shop.
#pragma once

#include "shell/popups/Popup.h"

namespace vx {

class AdFreePanel : public Popup<AdFreePanel, PopupId::AdFree> {
 public:
  /// For every level start; it decides whether its moment has come.
  static void Open();

  void OnClickShop();
  void Close();
  void GotoShop();
};

}  // namespace vx
