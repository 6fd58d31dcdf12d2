// The coin shop: coins for a rewarded advert, three coin packs and the removal of adverts.
#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/store/Catalogue.h"
#include "shell/popups/Popup.h"

namespace vx {

class ShoppingPanel : public Popup<ShoppingPanel, PopupId::Shop> {
 public:
  /// Sounds, logs and reports the sale of a coin pack, and answers the coins that are due.
  static int RingUp(int number);
  /// What the count-up from `from` to `to` shows at `t`, from 0 to 1: it rises fast and slows towards the end.
  static int CountAt(int from, int to, float t);

  // The balance, in the shop and on the scene's counter.
  Ref<Label> coin1;
  Ref<Label> coin2;
  Ref<Button> button;     ///< asks for the advert
  Ref<Object> text;       ///< on that button, while an advert is ready
  Ref<Object> loading;    ///< and while none is
  Ref<Object> freebtn;    ///< sells the removal of adverts
  Ref<Object> thanks;     ///< takes its place afterwards
  Template coinimg;       ///< one flying coin, with a CoinAnim
  Ref<Object> coinpanel;  ///< where it lands
  // Where the advert's coins start, and those of each pack.
  Ref<Object> cointrans;
  std::array<Ref<Object>, kCoinPacks> coin;

  void RefreshCoin();
  void ClosePanel();
  void oncloseshopPanel();

  void WacthAds();
  void RewardPanelIn();
  void ButtonInteract() { SetAdvertReady(true); }
  void ButtonUninteract() { SetAdvertReady(false); }
  /// The advert was dismissed.
  void ButtonUnact() { ButtonUninteract(); }
  /// An advert has loaded.
  void ButtonAct();

  void BuyComsumable(int number);
  void BuySubscription();
  // The grants of a completed purchase.
  void AdsFree();
  void ReCharge(int number);

  /// Grants ten coins, then shrinks `panel` away and destroys it with its mask.
  Routine Getcoin(Ref<Object> panel, Ref<Object> mask);
  Routine GetCoinAnim(Ref<Object> origin, int count);
  Routine AddAnim(int from, int to);

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  void SetAdvertReady(bool ready);
  void Pay(int coins, const Ref<Object>& from);
  void ShowBalance(int coins);
};

}  // namespace vx
