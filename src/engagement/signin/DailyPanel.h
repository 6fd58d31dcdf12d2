// The record of the daily sign-in, which all of its panels share, and the classic panel with its seven days.
// Players meet the cards of NewDailypanel; this panel opens only when a scene shows its object.
#pragma once

#include <array>

#include "engagement/signin/DailyReward.h"
#include "engagement/signin/SignInRewards.h"
#include "shell/popups/Popup.h"

namespace vx {

class Button;

class DailyPanel : public Popup<DailyPanel, PopupId::Daily> {
 public:
  // ---- The record

  int n = 0;  ///< the day within the cycle, from 0
  int total_singdays = 0;
  bool flag = false;  ///< the answer of the last day test

  /// Whether a sign-in is due. Reads both counters from the store and, if one is due, advances them in memory.
  bool isDayPass();
  /// The day test, with its answer kept in `flag`.
  bool CheckDay() { return flag = isDayPass(); }
  /// Stores the sign-in.
  void SetData1();
  /// The same from this panel or one of its variants.
  void SetData();

  // ---- The panel

  std::array<Ref<DailyReward>, kSignInCycle> daily;
  Ref<Button> doublebtn;      ///< with a ButtonColor, an Animation and a label
  Ref<Button> signbtn_red;    ///< beside the offer to multiply
  Ref<Button> signbtn_green;  ///< alone, when there is no advert
  Ref<Object> dailypanel;     ///< the body that opens: the seven days, or a variant

  static std::array<int, kSignInCycle> num();
  static int adPower();

  void Show();
  void SignIn();
  void OnDoubleClick();
  void DoubleDailyReward();
  /// Withdraws the offer to multiply.
  void CloseAds();
  /// Closes it, and goes on to the next level or the home scene's next offer.
  void Close();
  void RefreshCoin();
  /// Counts the scene's coin label up.
  Routine AddAnim(int from, int to);

 private:
  void OnCreated() override;
  void OnShown() override;

  void OfferDouble(bool hasAdvert);
  int TodaysCoins() const { return num()[n] * (dailyDouble ? adPower() : 1); }
  Routine ShowMultiplied();
  Routine Sign();
  void GoOn();

  bool dailyDouble = false;
  Ref<Label> cointext;
};

}  // namespace vx
