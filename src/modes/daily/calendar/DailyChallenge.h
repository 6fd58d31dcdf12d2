// The calendar popup of the home scene: the month's days and chests, and the way into the selected day's game.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "modes/daily/DailyHistory.h"
#include "modes/daily/DailyReports.h"
#include "shell/popups/Popup.h"

namespace vx {

class Calendar;
class DailyChallengeAdbox;
class MonthlyBox;

class DailyChallenge : public Popup<DailyChallenge, PopupId::DailyChallenge>, public DailyHistory, public DailyReports {
 public:
  static constexpr int kChests = 4;
  static constexpr std::array<int, kChests> reward_points{20, 40, 60, 80};  ///< the stars that open each chest
  static constexpr std::array<int, kChests> reward{20, 40, 60, 80};
  static constexpr int price = 20;  ///< of a retry, or of a day that has passed

  /// Outlives the home scene, so that the player comes back from a run to the calendar.
  static inline RunLocal<bool> isopen;

  Ref<Calendar> calendar;
  Ref<Object> startBtn;
  Ref<Object> retryBtn;
  Ref<Label> monthlyTotal;
  Ref<Image> progressImg;
  std::array<Ref<MonthlyBox>, kChests> boxs;
  std::array<Ref<DailyChallengeAdbox>, kChests> adboxes;
  Ref<Object> test;
  int totalPoint = 0;

  void SetActiveDay(int selected);
  void StartDailyChallenge();
  void Retry();
  void Close();

  void SetMonthlyBoxState(int total);
  bool HasReadyChest() const;
  void OnClickAdBox(int chest);
  void EarnAdBoxReward();
  void Test_AddStar() { SetMonthlyBoxState(++totalPoint); }

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnFrame(float dt) override;

  void InitCalendar();
  void OfferStart(bool isFree);

  int index = 0;  ///< the advert chest last tapped
  Tween fade_;
};

}  // namespace vx
