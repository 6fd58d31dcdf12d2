// The coin counter at the top of every scene: the one place that credits and spends coins with feedback.
#pragma once

#include "engine/ui/Label.h"

namespace vx {

class Theme_CoinAnim;

class CoinPanel : public Component {
 public:
  static inline Ref<CoinPanel> single;

  Template coinimg;  ///< one flying coin, with a Theme_CoinAnim
  Ref<Object> endPoint;
  Ref<Label> cointext;
  Ref<Label> cointext_ex;     ///< optional; only RefreshCoin writes it
  Ref<Object> normalSorting;  ///< its parent below the popups
  Ref<Object> highSorting;    ///< and above them

  void OpenShopPanel();
  /// Lifts it above the popups, where it takes no taps.
  void SetHighSorting() { Sort(*highSorting, false); }
  void SetNormalSorting() { Sort(*normalSorting, true); }

  // Each credit is stored at once; the shown number follows as the coins arrive.
  /// Ten coins burst from the middle of the screen.
  void AddCoin_New(int count) { Burst(count, {}, false); }
  /// The same from a point of the canvas.
  void AddCoin_New(int count, Vec2 pos) { Burst(count, pos, true); }
  /// Ten coins fly straight from `from`, or from the middle of the screen without one.
  void AddCoin_Old(int count, const Ref<Object>& from);
  void AddCoin_single(const Ref<Object>& from);
  /// Never refuses: callers look at the balance first.
  void SpendCoin(int coast);

  void UpdateCoin();
  void RefreshCoin();

 private:
  void OnAttached() override { single = this; }
  void OnStarted() override { UpdateCoin(); }

  void Sort(Object& parent, bool takesTaps);
  void Burst(int count, Vec2 pos, bool rotate);
  Theme_CoinAnim& NewCoin(Vec2 pos, float delay);
  Routine AddAnim(float deltaTime, float delay);
};

}  // namespace vx
