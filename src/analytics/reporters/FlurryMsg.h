// The analytics reporter: one operation for each event of the game. Events wait until the service is ready, and no
// operation fails towards its caller.
#pragma once

#include <string>

#include "engine/Hook.h"

namespace vx {

/// The button that asked for a rewarded advert.
enum class VideoSource {
  Daily,
  LevelPassed,
  Playing,
  Shop,
  Activity,
  DailyChallenge,
  PlayingEmoji,
  PlayingPicture,
  DailyCard,
  PlayingPhrase
};

/// The place where a rewarded advert paid out.
enum class RewardSource { Daily, LevelPass, Icon, Shop };

class FlurryMsg {
 public:
  /// Whether an interstitial was already shown in this run. The advert logic answers.
  static inline Hook<bool()> InterAdFirstShow;

  static void Report(const std::string& event, const std::string& parameter, const std::string& value);
  static void Report(const std::string& event, const std::string& parameter, int value);
  static void Report(const std::string& event);
  /// Sends what waited: first the events with a parameter, then those without.
  static void ReportFirebaseEventWaitingList();

  /// Levels 1 to 50 are group 0, 51 to 100 group 1, and so on.
  static int LevelGroup(int level) { return (level - 1) / 50; }

  // Adverts. A "video" advert is a rewarded one, a "full" advert an interstitial.
  static void Report_VideoAdsShow();
  static void Report_VideoAdsByLevel(int level);
  static void Report_FullAdsShow();
  static void Report_FullAdsIsReady(const std::string& yesOrNo);
  static void Report_FullAdsIsReadyAfterFirstShow(const std::string& yesOrNo);
  static void Report_FullAdsByLevel(int level);
  static void OnRewardedAdPlayed(RewardSource from);
  static void OnRewardedAdPlayedTest(RewardSource from);
  static void OnVideoAdsOpen(VideoSource from);
  static void OnFullAdsOpen(const std::string& from);

  // Progress through the main levels.
  static void OnLevelPass(const std::string& language, int level);
  static void OnLevelTestPass(int level, const std::string& language);
  static void OnFirstPlay(const std::string& language);
  static void OnAnswerWrong(const std::string& language, int level);
  static void OnLevelTestPass_Figure(int level, const std::string& language);
  /// `type` is 1 for a like and 0 for a dislike.
  static void Report_LevelRate(int type, int level);
  static void Report_LevelRate_Switch(const std::string& onOrOff);

  // Boosters.
  static void OnBoostHint(int level);
  static void OnHintUsed();
  static void OnBoostDelete(int level);
  static void OnDeleteUsed();
  static void OnBoostTips(int level);
  static void OnTipsUsed();
  static void OnBoostSkip(int level);
  static void OnSkipUsed();

  // Purchases, coins and engagement.
  static void OnBuyProduct(const std::string& id);
  static void OnBuy(const std::string& item);
  static void OnBuy_Level(const std::string& item);
  static void Report_Coins();
  static void Report_LackofCoins();
  static void Report_OnMissionDistribution(const std::string& grade, const std::string& mission);
  static void Report_OnMissionDone(const std::string& grade, const std::string& mission);
  static void Report_OnGetMissionReward(int index);
  static void OnDailySign(int days);
  static void OnDailyClose(bool doubled, bool buttonShown, bool buttonInteractable);
  /// Counts and reports a spin of the lucky wheel (lunpan).
  static void Report_lunpan();
  static void Report_RatePoint(int point);
  static void Report_OnClickPlay();
  static void Report_OnClickActivityBtn(int scene);
  static void ReportScreenSize();
  static void Report_AdjustStatus(const std::string& key, bool pass);
  static void Report_MaybeCheat(const std::string& key, const std::string& value);

  // The steps of the first level's guide, each reported once.
  static void OnLevel1Guide_Start();
  static void OnLevel1Guide_Guide1();
  static void OnLevel1Guide_Guide2();
  static void OnLevel1Guide_Guide3();
  static void OnLevel1Guide_INSERT();
  static void OnLevel1Guide_WRONG();
  static void OnLevel1Guide_WRONGANDPASSED();
  static void OnLevel1Guide_PASSED();
};

}  // namespace vx
