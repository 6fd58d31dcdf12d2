// The lucky wheel (lunpan): a popup that flies out of its draw button and pays coins for one spin.
#pragma once

#include "engagement/wheel/PrizeWheel.h"

namespace vx {

class choujiangbtn;

class lunpan : public PrizeWheel {
 public:
  static inline Ref<lunpan> single;

  static constexpr PerSegment<int> bonus{10, 15, 20, 10, 15, 30};
  static constexpr PerSegment<float> lev{12.5f, 30, 10, 12.5f, 30, 5};  ///< the chances

  lunpan() : PrizeWheel(lev) {}

  Ref<choujiangbtn> btntrans;
  Ref<Object> main;  ///< the body that flies

  void Open();
  /// Ignored while the wheel turns.
  void Close();

 private:
  void OnCreated() override { single = this; }
  void OnShown() override;
  void OnHidden() override { doing = chouing = false; }
  void OnStopped(int segment) override;
};

}  // namespace vx
