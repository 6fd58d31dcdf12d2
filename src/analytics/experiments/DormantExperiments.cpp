/*
 * Implements the leftover switches that don't fit the common pattern. Three of them bypass
 * Experiment and keep a group of 0 or 1 under a preference key of their own: a test of install
 * language and a random sample comes first, then a coin toss that is stored at once.
 * LevelTextSwitch does go through Experiment and only adds a language check and an event name to
 * its level report.
 */
#include "analytics/experiments/DormantExperiments.h"

#include "analytics/PolicyManager.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

constexpr const char* kSpecialLevelKey = "SpecialLevelTestID";
constexpr const char* kEnglishKeyKey = "keyShortID";

bool InstalledInEnglish() { return MPlayerPrefs::GetString("InstallLanguage") == "English"; }

/// Everyone in China, and elsewhere so many players out of so many.
bool IsSampled(int taken, int outOf) {
  // The upper bound is exclusive, so IsSampled(4, 10) takes the rolls 0 to 3 out of ten, 40
  // percent. Where the area test already holds, no roll is made.
  return GameData::isTestArea(CountryIsoStr::China) || Platform::Get().random.Int(0, outOf) < taken;
}

int StoreCoinToss(const char* key) {
  const int group = Platform::Get().random.Int(0, 2);
  MPlayerPrefs::SetInt(key, group);
  return group;
}

void LogNotEligible() { Log::Info("不满足条件,不予参与"); }  // "conditions not met, not taking part"

}  // namespace

void LevelTextSwitch::Report_LevelPass(int level) const {
  if (SpeaksItsLanguage()) SendLevel(std::string(event) + "Level", FlurryMsg::LevelGroup(level), level);
}

// The -1 tells a player without a group from one in group 0, which GetInt alone would not.
int SpecialLevelSwitch::id() const { return isSpecialTest() ? MPlayerPrefs::GetInt(kSpecialLevelKey) : -1; }
bool SpecialLevelSwitch::isSpecialTest() const { return MPlayerPrefs::HasKey(kSpecialLevelKey); }

bool SpecialLevelSwitch::enableTestObj() const {
  // TestMode stands in for the sample only: a tester must still be a new player with an English
  // install.
  return GameData::isNewPlayer() && InstalledInEnglish() && (IsSampled(4, 10) || GameData::TestMode);
}

void SpecialLevelSwitch::InitID() const {
  if (!enableTestObj()) return LogNotEligible();
  const int group = StoreCoinToss(kSpecialLevelKey);
  Log::Info("SpecialLevelTest {}", group);
  FlurryMsg::Report("SpecialLevelTest", "ID", group);
}

int UIThemeSwitch::id() const { return MPlayerPrefs::GetInt(key); }
bool UIThemeSwitch::isUITest() const { return MPlayerPrefs::HasKey(key); }
bool UIThemeSwitch::enableTestObj() const {
  return GameData::isNewPlayer() && InstalledInEnglish() && IsSampled(2, 10);
}

void UIThemeSwitch::InitUITest() const {
  // The toss is an argument of the log call, so removing this logging would also stop the group
  // from being stored.
  if (enableTestObj() && !isUITest()) Log::Info("UITestID {}", StoreCoinToss(key));
}

int EnglishKeySwitch::typeID() const { return MPlayerPrefs::GetInt(kEnglishKeyKey); }
bool EnglishKeySwitch::Tiaojian() const { return InstalledInEnglish() && IsSampled(1, 5); }

void EnglishKeySwitch::InitTypeID() const {
  if (MPlayerPrefs::HasKey("EnglishTestID")) return;
  if (!Tiaojian()) return LogNotEligible();
  // Here too the toss runs as an argument: the group is stored before the report is made, and
  // without the report there would be no draw.
  FlurryMsg::Report("Key_Test", "ID", StoreCoinToss(kEnglishKeyKey));
}

}  // namespace vx
