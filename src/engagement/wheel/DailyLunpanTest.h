// A variant body of the classic sign-in panel: the day's prize is won on a wheel. Each win switches its segment
// between a low and a high level.
#pragma once

#include "engagement/signin/Prize.h"
#include "engagement/wheel/PrizeWheel.h"

namespace vx {

class DailyPanel;

class DailyLunpanTest : public PrizeWheel {
 public:
  using Frames = std::vector<Sprite>;

  static constexpr PerSegment<Prize> type{Prize::Coins,     Prize::Magnifier, Prize::Coins,
                                          Prize::Magnifier, Prize::Coins,     Prize::Trash};
  static constexpr PerSegment<int> reward1{20, 1, 30, 2, 40, 1};   ///< at the low level
  static constexpr PerSegment<int> reward2{40, 2, 60, 3, 80, 2};   ///< at the high level
  static constexpr PerSegment<float> lev{20, 20, 15, 15, 15, 15};  ///< the chances

  /// Of `changeAnim`, before and after it is lifted out of the wheel.
  static constexpr float kWedgeRestScale = 0.85f;

  DailyLunpanTest() : PrizeWheel(lev) {}

  Ref<DailyPanel> daily;
  PerSegment<Ref<Image>> itemImgs;  ///< the wedges
  PerSegment<Ref<Object>> item;     ///< the prize and label on each
  PerSegment<Sprite> highreward;
  PerSegment<Sprite> lowreward;
  std::array<Sprite, kPrizeKinds> typeSprite;

  // The change of level. A low wedge is white; a high one is blue at even places and yellow at odd ones.
  Frames anim_white_yellow;
  Frames anim_white_blue;
  Frames anim_blue_white;
  Frames anim_yellow_white;
  Ref<Image> changeAnim;
  Ref<Image> animMask;
  Ref<Image> blingbling;  ///< a glow

  // The layer that shows what was won.
  Ref<Image> gettingMask;
  Ref<Image> gettingItem;
  Ref<Label> gettingReward;

  Ref<Object> tip;  ///< with a label
  Ref<Object> TipmaskHole;

  void ChouJiang() override;
  void GetReward();
  /// Shows every segment at its stored level.
  void SetReward();
  void SetReward(int i);
  void InitLunpan() { SetReward(); }
  void SetGettingReward(int i);
  /// Switches segment `i`, which had been claimed `count` times before, and then closes the panel.
  void ChangeAnim(int count, int i) { StartRoutine(&DailyLunpanTest::ChangeLevel, count, i); }
  void UpdateReward(int);
  void Sign();
  void Close();

 private:
  void OnCreated() override { SetReward(); }
  void OnStopped(int segment) override;

  Routine PutPrizeAway(int count);
  Routine ChangeLevel(int count, int i);
  Routine ShowTip();

  PerSegment<int> reward = reward1;
  int index = 0;  ///< the segment won
};

}  // namespace vx
