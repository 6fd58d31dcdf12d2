/*
 * Checks the exact text of the events that the reporters send to analytics and to the two other
 * services, whose events carry the service's name in front. The tests store a level, a version or
 * a mark in the preferences, call the reporters and read Sent(), which returns what is new since
 * its last call. Many events may go out just once, so several tests repeat their calls in rounds
 * and expect nothing from the later ones.
 */
#include "analytics/AnalyticsTest.h"
#include "analytics/reporters/AdjustEventReport.h"
#include "analytics/reporters/FBEvent.h"
#include "analytics/reporters/FlurryMsg.h"
#include "analytics/reporters/FlurryReport.h"
#include "analytics/reporters/ModeReport.h"
#include "core/state/GameData.h"
#include "platform/Settings.h"

namespace vx {
namespace {

using Reporters = AnalyticsTest;
using M = FlurryMsg;

TEST_F(Reporters, AFailedReadinessCheckIsLoggedAndNothingIsSent) {
  // The false keeps analytics from being ready at once, so the outcome rests on the check that
  // FireBaseInit makes.
  RestartWith(R"({"local": {"analytics": {"status": "UnavailableMissing"}}})", false);
  Spawn<FireBaseInit>();
  // One event is reported before the check has had time to run and one after it has failed;
  // neither may get through, then or later.
  M::Report("Before");
  Wait(1);
  M::Report("After", "p", "v");
  Wait(1);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
}

// Reports without arguments take their numbers from here: Report_Coins sends 250 and
// Report_LackofCoins sends 101.
TEST_F(Reporters, EventsAreBuiltFromTheirArgumentsAndTheStoredState) {
  prefs().Set("EnglishLevel", 101);
  prefs().Set("Total Coin", 250);
  // Neighboring values show the borders, such as 94 in group0 and 95 in group1. Source numbers
  // without a name, 10 and -1, must give an empty text. The same 12 gives group_0 for a hint but
  // group_2 for a skip, so those two do not share a rule. The wheel rows count 1 and then 2 and
  // have to stay in that order.
  const struct {
    void (*report)();
    Texts sent;
  } cases[] = {
      {[] { M::Report_VideoAdsByLevel(94); }, {"VideoAdsByLevel group0=94"}},
      {[] { M::Report_FullAdsByLevel(95); }, {"FullAdsByLevel group1=95"}},
      {[] { M::OnVideoAdsOpen(VideoSource::PlayingPhrase); }, {"AdsSource VideoAds=Playing_Phrase"}},
      {[] { M::OnVideoAdsOpen(VideoSource{10}); }, {"AdsSource VideoAds="}},
      {[] { M::OnRewardedAdPlayed(RewardSource::Icon); }, {"rewardAd src=Icon"}},
      {[] { M::OnRewardedAdPlayed(RewardSource{-1}); }, {"rewardAd src="}},
      {[] { M::OnLevelPass("English", 99); }, {"English_New mul_group_1=99"}},
      {[] { M::OnLevelPass("German", 100); }, {"German group_1=100"}},
      {[] { M::OnAnswerWrong("English", 51); }, {"English wrong_group_1=51"}},
      {[] { M::Report_LevelRate(1, 50); }, {"LevelRate_English G_group_0=50"}},
      {[] { M::Report_LevelRate(0, 51); }, {"LevelRate_English B_group_1=51"}},
      {[] { M::Report_LevelRate(2, 51); }, {"LevelRate_English group=51"}},
      {[] { M::OnBoostHint(12); }, {"Boost_Search English_group_0=12"}},
      {[] { M::OnBoostSkip(12); }, {"Boost_Skip English_group_2=12"}},
      {[] { M::OnBuy("5"); }, {"Purchase_Time 5_group_2=101", "Purchase_Time 5=3"}},
      {M::Report_Coins, {"Coins group_2=250"}},
      {M::Report_LackofCoins, {"CoinsNotEnought English=101"}},
      {[] { M::OnDailyClose(true, true, false); }, {"Daily daily=0"}},
      {[] { M::OnDailyClose(true, true, true); }, {"Daily daily=1"}},
      {[] { M::OnDailyClose(true, false, true); }, {"Daily daily=2"}},
      {[] { M::OnDailyClose(false, true, false); }, {"Daily daily=3"}},
      {M::Report_lunpan, {"wheel count=1"}},
      {M::Report_lunpan, {"wheel count=2"}},
      {M::ReportScreenSize, {"Screen screensize=1920*1080"}},
      {[] { FlurryReport::PushStateReport(PushState::Click, "a.b"); }, {"PushClick pkg=a.b"}},
      {[] { EmojiModeReport::Report_Levelpass(49); }, {"EmojiModeLevel Passed_0=49"}},
      {[] { PictureModeReport::Report_AnswerWrong(50); }, {"PictureModeLevel Wrong_1=50"}},
  };
  for (const auto& [report, sent] : cases) {
    report();
    EXPECT_EQ(Sent(), sent);
  }
}

// Versions compare as decimal numbers: 1.79 counts as older than 1.8, though its second part is
// larger. English_New begins between 1.98 and 1.99, the figure events between 1.79 and 1.8, and a
// version that cannot be read is treated like an old one.
TEST_F(Reporters, TheFirstInstalledVersionChoosesTheEnglishEvents) {
  prefs().Set("CharID", 2);
  const std::pair<const char*, Texts> cases[] = {
      {"1.99", {"English_New group_0=1", "FigureTest_Level_2 group_0=1"}},
      {"1.98", {"English group_0=1", "FigureTest_Level_2 group_0=1"}},
      {"1.8", {"English group_0=1", "FigureTest_Level_2 group_0=1"}},
      {"1.79", {"English group_0=1"}},
      {"unreadable", {"English group_0=1"}},
  };
  for (const auto& [version, sent] : cases) {
    prefs().Set("StartVersion", version);
    M::OnLevelPass("English", 1);
    M::OnLevelTestPass_Figure(1, "English");
    EXPECT_EQ(Sent(), sent) << version;
  }
}

// The stored 3 turns up in both LevelTest_New events. The first four calls send nothing for such
// an install, and passing level 60 goes to the experiment while 59 still goes to the usual event.
TEST_F(Reporters, AnInstallOfTheFormerEnglishExperimentKeepsItsOwnEvents) {
  prefs().Set("EnglishTestID", 3);
  prefs().Set("EnglishLevel", 61);
  M::OnBoostDelete(5);
  M::OnTipsUsed();
  M::OnSkipUsed();
  M::OnBuyProduct("coins");
  M::OnRewardedAdPlayed(RewardSource::Shop);
  M::OnLevelPass("English", 60);
  M::OnLevelPass("English", 59);
  EXPECT_THAT(Sent(),
              ElementsAre("LevelTest_New src=Shop_3", "LevelTest_New 3_group_1=60", "English_New mul_group_1=59"));
}

TEST_F(Reporters, ReadinessAfterTheFirstInterstitialIsOnlyReportedAfterOne) {
  M::Report_FullAdsIsReadyAfterFirstShow("yes");
  // Until a listener answers true, the report is dropped, as the "yes" above is.
  M::InterAdFirstShow.Connect([] { return true; });
  M::Report_FullAdsIsReadyAfterFirstShow("no");
  EXPECT_THAT(Sent(), ElementsAre("FullAdsIsReadyAfterFirstShow state=no"));
}

// INSERT is called first but waits for another step. In round one just Guide3 is sent, in round
// two INSERT follows, and round three adds nothing. WRONGANDPASSED never gets its turn.
TEST_F(Reporters, GuideStepsAreSentOnceOnLevelOneAndSomeOnlyAfterAnother) {
  for (int round = 0; round < 3; ++round) {
    M::OnLevel1Guide_INSERT();
    M::OnLevel1Guide_WRONGANDPASSED();
    M::OnLevel1Guide_Guide3();
  }
  prefs().Set("EnglishLevel", 2);
  M::OnLevel1Guide_PASSED();
  EXPECT_THAT(Sent(), ElementsAre("CheckLevel1PlayState English=Guide3", "CheckLevel1PlayState English=INSERT"));
  // A step refused because of the level must not be marked as done either.
  EXPECT_FALSE(prefs().Has("Guide_PASSED"));
}

TEST_F(Reporters, FirstStartsAreSentOnceAndAKeyOfAnyValueCountsAsSent) {
  // The value is 0 on purpose of the check: the key's presence alone has to silence the German
  // event.
  prefs().Set("FirstPlayGerman", 0);
  for (int round = 0; round < 2; ++round) {
    M::OnFirstPlay("German");
    M::OnFirstPlay("English");
    EmojiModeReport::Report_OnFirstStart();
  }
  EXPECT_THAT(Sent(), ElementsAre("English_New group_0=Start", "EmojiModeLevel Passed_0=Start"));
}

// If the muted first start still stored its mark, the call after the phrase mode ends would send
// nothing. The emoji event in between shows that the mode leaves the other reporter alone.
TEST_F(Reporters, ThePhraseModeMutesThePictureEventsWithoutUsingUpTheFirstStart) {
  PictureModeReport::SetPhraseMode(true);
  PictureModeReport::Report_OnFirstStart();
  PictureModeReport::Report_Levelpass(1);
  PictureModeReport::Report_FullAds();
  EmojiModeReport::Report_FullAds();
  PictureModeReport::SetPhraseMode(false);
  PictureModeReport::Report_OnFirstStart();
  EXPECT_THAT(Sent(), ElementsAre("AdsSource FullAds=EmojiMode", "PictureModeLevel Passed_0=Start"));
}

TEST_F(Reporters, TheSocialNetworkHearsOfAdvertsAndOnceOfLevelSix) {
  GameData::TestMode = true;
  Spawn<FBEvent>();
  Step();
  FBEvent::Report_ADImpression("rewarded");
  FBEvent::Report_ADClick("interstitial");
  // Levels 5 and 7 are not reported, and the second 6 must add neither an event nor a log line.
  for (int level : {5, 6, 6, 7}) FBEvent::Report_AchievedLevel(level);
  EXPECT_THAT(Sent(), ElementsAre("facebook: AdImpression ad_type=rewarded", "facebook: AdClick ad_type=interstitial",
                                  "facebook: fb_mobile_level_achieved fb_level=6"));
  EXPECT_EQ(log.Count("<FBEvent> fb_mobile_level_achieved { fb_level , 6 }"), 1);
}

TEST_F(Reporters, EachMilestoneSendsItsOwnTokenOnce) {
  Texts tokens;
  for (int level : {1, 2, 4, 7, 10, 15, 20, 30, 45, 60, 100, 150, 250, 500, 750}) {
    // The expected tokens are read from the settings, in the order in which the levels are passed
    // below.
    tokens.push_back("adjust: " + platform->settings().GetString("adjust_tokens." + std::to_string(level)));
  }
  for (int round = 0; round < 2; ++round) {
    // Going on to 800 passes the last milestone, 750, and the second round proves that no token is
    // sent twice.
    for (int level = 1; level <= 800; ++level) AdjustEventReport::AdjustCheck(level);
  }
  Texts sent = Sent();
  // The status events are taken out and counted in one go. There are 14 of them for 15 tokens, so
  // not every milestone has one.
  EXPECT_EQ(std::erase_if(sent, [](const std::string& text) { return text.starts_with("AdjustStatus"); }), 14u);
  EXPECT_EQ(sent, tokens);
  EXPECT_THAT(sent, testing::Each(testing::MatchesRegex("adjust: [a-z0-9]{6}")));
}

TEST_F(Reporters, AReplayedStatusMilestoneIsReportedAgainAndRestartsTheCounters) {
  RestartWith(R"({"adjust_tokens": {"15": "abc123"}})");
  // The mark makes this token count as sent, whatever its value. The status event goes out all the
  // same, and both totals fall back to zero.
  prefs().Set("AdjustEvent_abc123", 0);
  prefs().Set("Total_LevelPass", 9);
  prefs().Set("Total_AdsCount", 4);
  AdjustEventReport::AdjustCheck(15);
  EXPECT_THAT(Sent(), ElementsAre("AdjustStatus levelcomplete15=yes"));
  EXPECT_EQ(prefs().GetInt("Total_LevelPass"), 0);
  EXPECT_EQ(prefs().GetInt("Total_AdsCount"), 0);
}

}  // namespace
}  // namespace vx
