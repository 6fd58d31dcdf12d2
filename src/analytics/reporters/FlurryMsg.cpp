/*
 * Turns what happens in the game into analytics events, made of a name and mostly a parameter and
 * a value as text. The named operations choose these texts and pass them to the Report overloads,
 * which send at once if the service is ready and otherwise queue the event.
 * ReportFirebaseEventWaitingList later empties the queues. Stored preferences steer much of this:
 * "EnglishTestID" redirects or silences several events, and other keys mark what was already
 * reported.
 */
#include "analytics/reporters/FlurryMsg.h"

#include <fmt/core.h>

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "analytics/reporters/FireBaseInit.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

using fmt::format;

struct WaitingEvent {
  std::string name, parameter, value;
};

// One list for each form of LogEvent. Order is kept within a list, but not between the two.
RunLocal<std::vector<WaitingEvent>> waitingList1;
RunLocal<std::vector<std::string>> waitingList2;

constexpr int kLevelsPerAdvertGroup = 95;
constexpr int kLevelsPerSkipGroup = 5;
constexpr int kCoinsPerGroup = 100;

// Indexed by RewardSource, so the words must stay in the order of its enumerators.
constexpr std::array kRewardSources{"Daily", "LevelPass", "Icon", "Shop"};
// Indexed by VideoSource, under the same rule. The words are what analytics receives and differ in
// places from the enumerators, as in "Playing_Emoji" for PlayingEmoji.
constexpr std::array kVideoSources{"Daily",          "LevelPassed",   "Playing",         "Shop",      "Activity",
                                   "DailyChallenge", "Playing_Emoji", "Playing_Picture", "DailyCard", "Playing_Phrase"};

AnalyticsService& Service() { return *Platform::Get().services.analytics; }

template <class Source>
std::string WordFor(Source source, std::span<const char* const> words) {
  const auto index = static_cast<std::size_t>(source);
  // A source past the end of the table gives an empty word instead of reading beyond it. A
  // negative one turns into a huge index and ends the same way.
  return index < words.size() ? words[index] : "";
}

/// Installs that took part in a former English experiment keep its events, in place of several others.
bool InEnglishTest() { return MPlayerPrefs::HasKey("EnglishTestID"); }
int EnglishTestGroup() { return MPlayerPrefs::GetInt("EnglishTestID"); }

/// English players who began with version 2.0 or later are counted apart.
std::string ProgressEvent(const std::string& language) {
  // The margin absorbs rounding in a fractional version number: 1.995 gives -0.005 and still
  // counts as 2.0, while 1.9 gives -0.1 and doesn't.
  const bool beganSince2 = GameData::StartVersion() - 2.0 > -0.01;
  return language == "English" && beganSince2 ? "English_New" : language;
}

// Divides the level as it is, unlike LevelGroup, which subtracts 1 first: level 94 is in group 0
// and level 95 already in group 1.
void ReportByAdvertGroup(const char* event, int level) {
  FlurryMsg::Report(event, format("group{}", level / kLevelsPerAdvertGroup), level);
}

// The caller works out the group, because skips use narrower groups than the other boosters.
// Installs with an English test group send nothing.
void ReportBoost(const char* event, int group, int level) {
  if (!InEnglishTest()) FlurryMsg::Report(event, format("{}_group_{}", GameData::lang(), group), level);
}

void ReportBoostUsed(const char* event) {
  if (!InEnglishTest()) FlurryMsg::Report(event);
}

bool GuideStepDone(const std::string& step) { return MPlayerPrefs::GetBool("Guide_" + step); }

// Reports a step only while the player's level is 1, and only the first time. The stored mark
// outlives the run, and the INSERT and WRONGANDPASSED steps also read the marks of earlier steps.
void ReportGuideStep(const std::string& step) {
  if (GameData::level() != 1 || GuideStepDone(step)) return;
  FlurryMsg::Report("CheckLevel1PlayState", GameData::lang(), step);
  MPlayerPrefs::SetBool("Guide_" + step, true);
}

}  // namespace

// The other operations end here or in the overload without a parameter, so the readiness test is
// needed in these two places only.
void FlurryMsg::Report(const std::string& event, const std::string& parameter, const std::string& value) {
  if (FireBaseInit::firebaseIsReadyToBeUsed) {
    Service().LogEvent(event, parameter, value);
  } else {
    waitingList1->push_back({event, parameter, value});
  }
}

// Numbers are sent as text, so 12 arrives as "12".
void FlurryMsg::Report(const std::string& event, const std::string& parameter, int value) {
  Report(event, parameter, std::to_string(value));
}

void FlurryMsg::Report(const std::string& event) {
  if (FireBaseInit::firebaseIsReadyToBeUsed) {
    Service().LogEvent(event);
  } else {
    waitingList2->push_back(event);
  }
}

void FlurryMsg::ReportFirebaseEventWaitingList() {
  // The exchange leaves the list empty before the first event goes out. A second call therefore
  // finds nothing to repeat, and an event queued during the loop can't disturb the iteration.
  for (const auto& [name, parameter, value] : std::exchange(*waitingList1, {})) {
    Service().LogEvent(name, parameter, value);
  }
  for (const std::string& name : std::exchange(*waitingList2, {})) Service().LogEvent(name);
  Log::Info("#FirebaseEvent LogEvent CLEAR");
}

void FlurryMsg::Report_VideoAdsShow() { Report("VideoAdsShow"); }
void FlurryMsg::Report_VideoAdsByLevel(int level) { ReportByAdvertGroup("VideoAdsByLevel", level); }
void FlurryMsg::Report_FullAdsShow() { Report("FullAdsShow"); }
void FlurryMsg::Report_FullAdsByLevel(int level) { ReportByAdvertGroup("FullAdsByLevel", level); }
void FlurryMsg::Report_FullAdsIsReady(const std::string& yesOrNo) { Report("FullAdsIsReady", "state", yesOrNo); }

void FlurryMsg::Report_FullAdsIsReadyAfterFirstShow(const std::string& yesOrNo) {
  if (InterAdFirstShow()) Report("FullAdsIsReadyAfterFirstShow", "state", yesOrNo);
}

void FlurryMsg::OnRewardedAdPlayed(RewardSource from) {
  // Installs in the English test send "LevelTest_New" instead of "rewardAd", not both.
  if (InEnglishTest()) return OnRewardedAdPlayedTest(from);
  Report("rewardAd", "src", WordFor(from, kRewardSources));
}

void FlurryMsg::OnRewardedAdPlayedTest(RewardSource from) {
  // Checked again because this operation is public and can be called without going through
  // OnRewardedAdPlayed.
  if (!InEnglishTest()) return;
  Report("LevelTest_New", "src", format("{}_{}", WordFor(from, kRewardSources), EnglishTestGroup()));
}

void FlurryMsg::OnVideoAdsOpen(VideoSource from) { Report("AdsSource", "VideoAds", WordFor(from, kVideoSources)); }
void FlurryMsg::OnFullAdsOpen(const std::string& from) { Report("AdsSource", "FullAds", from); }

void FlurryMsg::OnLevelPass(const std::string& language, int level) {
  // With the player's level at 12, passing level 10 is a replay (10 < 11) and passing level 11 is
  // not. The level just completed thus still counts as progress once the player's level has moved
  // on.
  const bool replayed = level < GameData::level() - 1;
  // Only new progress is redirected. A replay by an install in the test still goes out under the
  // language's event.
  if (!replayed && InEnglishTest()) return OnLevelTestPass(level, language);
  // A replay of level 60 is sent as "mul_group_1" with the value 60, a first pass as "group_1".
  Report(ProgressEvent(language), format("{}group_{}", replayed ? "mul_" : "", LevelGroup(level)), level);
}

void FlurryMsg::OnLevelTestPass(int level, const std::string& /*language*/) {
  if (InEnglishTest()) Report("LevelTest_New", format("{}_group_{}", EnglishTestGroup(), LevelGroup(level)), level);
}

void FlurryMsg::OnFirstPlay(const std::string& language) {
  // Marked per language, so a player who switches language gets one start event for each.
  const std::string key = "FirstPlay" + language;
  if (MPlayerPrefs::HasKey(key)) return;
  MPlayerPrefs::SetBool(key, true);
  Report(ProgressEvent(language), "group_0", "Start");
}

void FlurryMsg::OnAnswerWrong(const std::string& language, int level) {
  // Uses the plain language and not ProgressEvent, so wrong answers of newer English players
  // appear under "English" while their passes appear under "English_New".
  Report(language, format("wrong_group_{}", LevelGroup(level)), level);
}

void FlurryMsg::OnLevelTestPass_Figure(int level, const std::string& /*language*/) {
  // Compares tenths of a version: 1.8 gives 18 and counts, 1.7 gives 17 and doesn't.
  const bool beganSince18 = GameData::StartVersion() * 10.0f >= 18;
  if (GameData::lang() != "English" || !beganSince18 || !MPlayerPrefs::HasKey("CharID")) return;
  // For a stored "CharID" of 2, level 51 is sent as event "FigureTest_Level_2" with the parameter
  // "group_1".
  Report(format("FigureTest_Level_{}", MPlayerPrefs::GetInt("CharID")), format("group_{}", LevelGroup(level)), level);
}

void FlurryMsg::Report_LevelRate(int type, int level) {
  const bool known = type == 0 || type == 1;
  // A like at level 51 gives "G_group_1", a dislike "B_group_1". Another type is still reported,
  // but under the bare "group".
  const std::string parameter = known ? format("{}_group_{}", type == 1 ? "G" : "B", LevelGroup(level)) : "group";
  Report("LevelRate_" + GameData::lang(), parameter, level);
}

void FlurryMsg::Report_LevelRate_Switch(const std::string& onOrOff) {
  Report("LevelRate_" + GameData::lang(), "Switch", onOrOff);
}

void FlurryMsg::OnBoostHint(int level) { ReportBoost("Boost_Search", LevelGroup(level), level); }
void FlurryMsg::OnHintUsed() { ReportBoostUsed("UseBoostSearch"); }
void FlurryMsg::OnBoostDelete(int level) { ReportBoost("Boost_Delete", LevelGroup(level), level); }
void FlurryMsg::OnDeleteUsed() { ReportBoostUsed("UseBoostDelete"); }
void FlurryMsg::OnBoostTips(int level) { ReportBoost("Boost_Tip", LevelGroup(level), level); }
void FlurryMsg::OnTipsUsed() { ReportBoostUsed("UseBoostTips"); }
// Levels 1 to 5 are group 0 and 6 to 10 group 1, much finer than the groups of 50 for the other
// boosters.
void FlurryMsg::OnBoostSkip(int level) { ReportBoost("Boost_Skip", (level - 1) / kLevelsPerSkipGroup, level); }

void FlurryMsg::OnSkipUsed() {
  if (InEnglishTest()) return;
  Log::Info("[FlurryAnalyticsReport] UseBoostSkip");
  Report("UseBoostSkip");
}

void FlurryMsg::OnBuyProduct(const std::string& id) {
  if (!InEnglishTest()) Report("PurchaseItem", "item", id);
}

// One purchase makes two events of the same name. The first carries the item with its level group
// and the level, the second the bare item and the days since the install.
void FlurryMsg::OnBuy(const std::string& item) {
  OnBuy_Level(item);
  Report("Purchase_Time", item, GameData::InstallDays());
}

void FlurryMsg::OnBuy_Level(const std::string& item) {
  const int level = GameData::level();
  Report("Purchase_Time", format("{}_group_{}", item, LevelGroup(level)), level);
}

void FlurryMsg::Report_Coins() {
  const int balance = GameCommon::totalCoin();
  // A balance of 250 is sent as "group_2" with the value 250.
  Report("Coins", format("group_{}", balance / kCoinsPerGroup), balance);
}

void FlurryMsg::Report_LackofCoins() { Report("CoinsNotEnought", GameData::lang(), GameData::level()); }

void FlurryMsg::Report_OnMissionDistribution(const std::string& grade, const std::string& mission) {
  Report("Activity_Board", grade + "_distribution", mission);
}

void FlurryMsg::Report_OnMissionDone(const std::string& grade, const std::string& mission) {
  Report("Activity_Board", grade + "_done", mission);
}

void FlurryMsg::Report_OnGetMissionReward(int index) { Report("Activity_Board", "reward", index); }
void FlurryMsg::OnDailySign(int days) { Report("Daily", "continue", days); }

// The button's state is looked at before `doubled`. A hidden button gives 2 and one that can still
// be pressed gives 1, whatever `doubled` says. Only for a shown button that can't be pressed does
// it matter: 0 if doubled, 3 if not.
void FlurryMsg::OnDailyClose(bool doubled, bool buttonShown, bool buttonInteractable) {
  // The reported values are these positions, so reordering the names would change the meaning of
  // the event's numbers.
  enum { kDoubled, kDeclined, kNotOffered, kUnavailable };
  Report("Daily", "daily",
         !buttonShown         ? kNotOffered
         : buttonInteractable ? kDeclined
         : doubled            ? kDoubled
                              : kUnavailable);
}

void FlurryMsg::Report_lunpan() {
  // Added before the report, so the value includes this spin. The count is stored and goes on
  // across runs.
  MPlayerPrefs::AddInt("lunpanCount", 1);
  Report("wheel", "count", MPlayerPrefs::GetInt("lunpanCount"));
}

void FlurryMsg::Report_RatePoint(int point) { Report("rate", "rate", point); }
void FlurryMsg::Report_OnClickPlay() { Report("Button", "Interface_0", "Play"); }
void FlurryMsg::Report_OnClickActivityBtn(int scene) {
  Report("Button", format("Interface_{}", scene), "ActivityBoard");
}

void FlurryMsg::ReportScreenSize() {
  const ScreenSize screen = Platform::Get().device.screen;
  MPlayerPrefs::SetInt("UpScreen", 1);
  // Height comes first: a screen 1080 wide and 1920 high is sent as "1920*1080".
  Report("Screen", "screensize", format("{}*{}", screen.height, screen.width));
}

void FlurryMsg::Report_AdjustStatus(const std::string& key, bool pass) {
  Report("AdjustStatus", key, pass ? "yes" : "no");
}

void FlurryMsg::Report_MaybeCheat(const std::string& key, const std::string& value) {
  Report("MaybeCheat", key, value);
}

void FlurryMsg::OnLevel1Guide_Start() { ReportGuideStep("Start"); }
void FlurryMsg::OnLevel1Guide_Guide1() { ReportGuideStep("Guide1"); }
void FlurryMsg::OnLevel1Guide_Guide2() { ReportGuideStep("Guide2"); }
void FlurryMsg::OnLevel1Guide_Guide3() { ReportGuideStep("Guide3"); }
void FlurryMsg::OnLevel1Guide_WRONG() { ReportGuideStep("WRONG"); }
void FlurryMsg::OnLevel1Guide_PASSED() { ReportGuideStep("PASSED"); }

void FlurryMsg::OnLevel1Guide_INSERT() {
  // Counts only after the Guide3 step has been reported, so an insert made earlier in the guide
  // leaves no mark and can still be reported later.
  if (GuideStepDone("Guide3")) ReportGuideStep("INSERT");
}

void FlurryMsg::OnLevel1Guide_WRONGANDPASSED() {
  // Needs a reported WRONG step first, which separates players who erred and then passed from
  // those who passed straight away.
  if (GuideStepDone("WRONG")) ReportGuideStep("WRONGANDPASSED");
}

}  // namespace vx
