// The welcome gift: a chest that the home scene offers until the player has claimed it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

namespace vx {

class BoxAnim;

class CoinBox : public Popup<CoinBox, PopupId::CoinBox> {
 public:
  Ref<Button> claim;
  Ref<BoxAnim> boxanim;
  Ref<Object> coinfrom;
  Ref<Label> rewardtxt;
  Ref<Object> cheer;  ///< grows in where the chest stood

  static bool WasClaimed();
  /// By the player's price group, or else by the country's price plan.
  static int Reward();

  void OnClaimBtnClick();

 private:
  void OnShown() override;
  void AddCoin();
  void Close();
};

}  // namespace vx
