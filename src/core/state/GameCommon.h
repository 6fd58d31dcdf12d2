// The coin balance, the lifetime counters, login days and stored dates; and, as an object, two flags of its scene.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace vx {

class GameCommon : public Component {
 public:
  static inline Ref<GameCommon> single;

  bool escape = true;  ///< the back key is allowed
  bool pause = false;  ///< a pausing panel is open

  void SetPause(bool isPause) { pause = isPause; }

  static std::string language();

  static int totalCoin();
  static void SetCoin(int coins);
  static void AddCoin(int coins);
  /// The passes that have counted towards the coin chest.
  static int bonus();

  /// Fill-in riddles passed for the first time.
  static int totalRiddlesPass();
  static void AddTotalRiddlesPass(int count);

  // These two count since the last level milestone.
  static int totalLevelPass();
  static void AddTotalLevelPass(int count);
  static int totalAdsCount();
  static void AddTotalAdsCount(int count);
  static void Reset_LevelPass_N_AdsCount();

  /// Whether today is another day than that of the last login.
  static bool isDayPass();
  static int loginDay_Count();
  static void UpdateLoginDays();

  /// The form in which every date is stored: "2027/03/05 10:00:00".
  static std::string DateText(DateTime date);
  static std::string NowText();
  /// Reads a stored date in any order and with any separator that a device may have used, with or without a time.
  /// Other text gives the zero date.
  static DateTime ConvertToDateTime(std::string_view text);
  static DateTime ConvertToShortDateTime(std::string_view text);

 private:
  void OnCreated() override { single = this; }
};

}  // namespace vx
