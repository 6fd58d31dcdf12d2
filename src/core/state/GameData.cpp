/*
 * Sets up the player's stored values at every start and answers questions about progress, the
 * install and the region from them. Creation runs InitData, which tells a first run from a later
 * one, fills in missing keys and then repairs damaged ones; the language files and the country
 * plans follow, when a listed language is already stored. Progress and rating keys begin with the
 * current language's name, so changing the language switches to another set of counters and
 * deletes nothing.
 */
#include "core/state/GameData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/language/LanguageService.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engine/scene/Stage.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr const char* kDefaultLanguage = "English";
constexpr int kFirstTheme = 1;
constexpr float kNetworkCheckDelay = 0.1f;
constexpr float kMigrationDelay = 1;
constexpr const char* kTestModeCountry = "io";

// Beyond all play, and low enough to count on from without overflow.
constexpr int kMostCoins = 999'999'999;
constexpr int kMostPasses = 999'999'999;
constexpr int kHighestLevel = 99'999;

constexpr const char* kBundleVersionKey = "StartAppBundleVersion";
constexpr const char* kAppVersionKey = "AppVersion";
constexpr const char* kInstallTimeKey = "InstallTime";

// These follow the language's name.
constexpr const char* kPlayingLevel = "PlayingLevel";
constexpr const char* kDailyIndex = "_DailyIndex";
constexpr const char* kPictureLevel = "_PicLevel";
constexpr const char* kPhraseLevel = "_PhraseLevel";
constexpr const char* kEmojiLevel = "_EmojiLevel";

// Storing the coin entry also ends the first run, because InitData takes a missing coin key for a
// new install.
constexpr std::pair<const char*, int> kDefaults[] = {{PlayerKeyManager::BONUS_COUNT, 0},
                                                     {PlayerKeyManager::coin, 0},
                                                     {PlayerKeyManager::sound, 1},
                                                     {PlayerKeyManager::music, 1},
                                                     {PlayerKeyManager::tutorialstep, 1}};

// Reads a counter of the current language and stores `initial` first when it is absent. In English
// the daily index lies under "English_DailyIndex".
int Progress(const char* counter, int initial = 1) {
  return MPlayerPrefs::GetOrCreateInt(GameData::lang() + counter, initial);
}

void SetProgress(const char* counter, int value) { MPlayerPrefs::SetInt(GameData::lang() + counter, value); }

std::string RatingKey(int level, const std::string& language = GameData::lang()) {
  return fmt::format("{}_RatedLevel_{}", language, level);
}

float AppVersion() { return strings::ToFloat(Platform::Get().device.appVersion).value_or(0); }

/// Halves go to the even neighbour.
int BundleVersion(float version) { return static_cast<int>(std::lrint(version * 10)); }

// The language is stored first because lang() reads it back for the install language below. The
// start version likewise precedes GetStartBundleVersion, which would fall back on it.
void RecordInstall() {
  const Device& device = Platform::Get().device;
  Log::Info("System language: {}", device.systemLanguage);
  const bool isSupported = std::count(GameData::language.begin(), GameData::language.end(), device.systemLanguage) > 0;
  MPlayerPrefs::SetLanguage(isSupported ? device.systemLanguage : kDefaultLanguage);
  MPlayerPrefs::SetString(PlayerKeyManager::startVersion, device.appVersion);
  MPlayerPrefs::SetInt(kBundleVersionKey, BundleVersion(AppVersion()));
  Log::Info("Bundle Version :{}", GameData::GetStartBundleVersion());
  MPlayerPrefs::SetString(kInstallTimeKey, GameCommon::NowText());
  MPlayerPrefs::SetString(PlayerKeyManager::installLanguage, GameData::lang());
}

void KeepWithin(const std::string& key, int least, int most) {
  const int stored = MPlayerPrefs::GetInt(key);
  const int sound = std::clamp(stored, least, most);
  // An absent key reads as 0, which a least value of 1 would turn into a stored 1. Leaving it
  // absent lets Progress create it later with its own initial value, which for the playing level
  // is the current level.
  if (stored == sound || !MPlayerPrefs::HasKey(key)) return;
  Log::Warning("The preference {} is damaged; it is now {}", key, sound);
  MPlayerPrefs::SetInt(key, sound);
}

/// The values on which every scene relies.
void RepairDamagedValues() {
  // A name outside the list would send all progress to keys that the loop below does not check.
  if (std::ranges::count(GameData::language, GameData::lang()) == 0) {
    Log::Warning("The preference {} is damaged; it is now {}", PlayerKeyManager::LANGUAGE, kDefaultLanguage);
    MPlayerPrefs::SetLanguage(kDefaultLanguage);
  }
  KeepWithin(PlayerKeyManager::coin, 0, kMostCoins);
  // The passes towards the next coin chest.
  KeepWithin(PlayerKeyManager::BONUS_COUNT, 0, kMostPasses);
  // The sign-in days count from 1, and the draws of the sign-in boxes go by them. Counting on stops at the top.
  KeepWithin(PlayerKeyManager::totalSignDays, 1, std::numeric_limits<int>::max());
  // All languages are checked, not just the current one, since allLanguage_Level adds up their
  // levels.
  for (const std::string name : GameData::language) {
    for (const char* counter :
         {PlayerKeyManager::LEVEL, kPlayingLevel, kPictureLevel, kPhraseLevel, kEmojiLevel, kDailyIndex}) {
      KeepWithin(name + counter, 1, kHighestLevel);
    }
  }
}

// Gives "" without a current activity or a telephony service; GetISOCountryCode turns that into
// "unknown".
std::string NetworkCountry() {
  const JavaBridge& java = Platform::Get().java();
  const JavaObject activity = java.CurrentActivity();
  if (!activity) return "";
  const auto service = java.Class("android.content.Context").GetStatic<std::string>("TELEPHONY_SERVICE");
  const auto telephony = activity.Call<JavaObject>("getSystemService", service);
  return telephony ? telephony.Call<std::string>("getNetworkCountryIso") : "";
}

}  // namespace

// Nothing is set up when BecomeRunLong refuses this object. The hooks for the first theme and the
// country plans are called from here, so they must be connected by then.
void GameData::OnCreated() {
  if (!BecomeRunLong(_instance)) return;
  Stage::Get().runsInBackground = true;
  Stage::Get().keepsScreenAwake = true;
  InitData();
  LanguageService::ReadJsonFiles();
  fixCountryPlans();
}

void GameData::OnStarted() { CallAfter(kNetworkCheckDelay, &GameData::CheckNetWork); }

void GameData::OnFocus(bool focused) {
  if (!focused) focusLost();
}

void GameData::InitData() {
  // This test has to come before the defaults below: they create the coin key, after which a new
  // player could not be told from an old one.
  if (!MPlayerPrefs::HasKey(PlayerKeyManager::coin)) {
    RecordInstall();
    setFirstTheme(kFirstTheme);
    // By then the experiment switches, which are created after this object, exist.
    CallAfter(Stage::Get().frameTime() / 2, &GameData::OnNewPlayer);
  } else {
    if (!MPlayerPrefs::HasKey(PlayerKeyManager::LANGUAGE)) MPlayerPrefs::SetLanguage(kDefaultLanguage);
    CallAfter(kMigrationDelay, &GameData::test);
  }
  for (const auto& [key, value] : kDefaults) MPlayerPrefs::GetOrCreateInt(key, value);
  // LevelOf does not create the key. An absent level would read as 0, and allLanguage_Level would
  // then count -1 for that language.
  for (const char* name : language) MPlayerPrefs::GetOrCreateInt(std::string(name) + PlayerKeyManager::LEVEL, 1);
  RepairDamagedValues();
}

void GameData::OnNewPlayer() {
  Log::Info("New player: drawing the experiment groups");
  InitTest();
}

// Stops at the first level that has an English rating but no old one, taking it as a sign that an
// earlier run moved the rest. Levels with neither are passed over. With old ratings for 1 and 3,
// the first run moves both; the next one stops at level 1.
void GameData::test() {
  for (int level = 1; level <= LevelOf("English"); ++level) {
    if (!MigrateRating(level) && MPlayerPrefs::HasKey(RatingKey(level, "English"))) return;
  }
}

// Replaces a rating that already lies under the English key.
bool GameData::MigrateRating(int level) {
  const std::string oldKey = fmt::format("RatedLevel_{}", level);
  if (!MPlayerPrefs::HasKey(oldKey)) return false;
  MPlayerPrefs::SetInt(RatingKey(level, "English"), MPlayerPrefs::GetInt(oldKey));
  MPlayerPrefs::DeleteKey(oldKey);
  return true;
}

std::string GameData::lang() { return MPlayerPrefs::GetLanguage(); }

void GameData::onLanguageChange() { Log::Info("reset riddles"); }

int GameData::LevelOf(const std::string& languageName) {
  return MPlayerPrefs::GetInt(languageName + PlayerKeyManager::LEVEL);
}

void GameData::SetLevel(int level) { SetProgress(PlayerKeyManager::LEVEL, level); }

// Each stored level is the highest unlocked one, so one less has been passed. English at 12,
// Spanish at 3 and the others at 1 give 11 + 2 = 13.
int GameData::allLanguage_Level() {
  int passed = 0;
  for (const char* name : language) passed += LevelOf(name) - 1;
  Log::Info("Levels passed in all languages: {}", passed);
  return passed;
}

// The first call stores the current level as the starting point. After that the value moves only
// when it is set, not along with level().
int GameData::playingLevel() { return Progress(kPlayingLevel, level()); }

void GameData::SetPlayingLevel(int level) {
  Log::Info("PlayingLevel{}", level);
  SetProgress(kPlayingLevel, level);
}

int GameData::dailyIndex() { return Progress(kDailyIndex); }

void GameData::SetDailyIndex(int index) { SetProgress(kDailyIndex, index); }

int GameData::picLevel() { return Progress(kPictureLevel); }

void GameData::SetPictureLevel(int level) { SetProgress(kPictureLevel, level); }

int GameData::phraseLevel() { return Progress(kPhraseLevel); }

void GameData::SetPhraseLevel(int level) { SetProgress(kPhraseLevel, level); }

int GameData::emojilevel() { return Progress(kEmojiLevel); }

void GameData::SetEmojilevel(int level) { SetProgress(kEmojiLevel, level); }

bool GameData::HasRated(int level) { return MPlayerPrefs::HasKey(RatingKey(level)); }

// Gives 0 for a level without a rating; HasRated tells that apart from a stored 0.
int GameData::GetRated(int level) { return MPlayerPrefs::GetInt(RatingKey(level)); }

void GameData::SetRated(int level, int rating) { MPlayerPrefs::SetInt(RatingKey(level), rating); }

void GameData::DeleteRated(int level) { MPlayerPrefs::DeleteKey(RatingKey(level)); }

bool GameData::isHaslevelRate() { return MPlayerPrefs::GetOrCreateInt("HasLevelRate", 1) == 1; }

int GameData::DailyID() { return MPlayerPrefs::GetInt("DailyID"); }

int GameData::InstallDays() {
  if (!MPlayerPrefs::HasKey(kInstallTimeKey)) return -1;
  const DateTime installed = GameCommon::ConvertToDateTime(MPlayerPrefs::GetString(kInstallTimeKey));
  const DateTime now = GameCommon::ConvertToDateTime(GameCommon::NowText());  // in whole seconds, like the other
  // The fraction is cut off: 47 hours give 1 day. The absolute value keeps a clock that was set
  // back from giving a negative count, which could be mistaken for the -1 of an unknown install
  // time.
  return static_cast<int>(std::abs((now - installed).TotalDays()));
}

float GameData::StartVersion() {
  return strings::ToFloat(MPlayerPrefs::GetString(PlayerKeyManager::startVersion)).value_or(0);
}

// When the key is absent, the value is worked out from the start version and stored: "4.4" gives
// 44. Without a readable start version, 0 is stored and stays.
int GameData::GetStartBundleVersion() {
  return MPlayerPrefs::GetOrCreateInt(kBundleVersionKey, BundleVersion(StartVersion()));
}

bool GameData::isNewPlayer() {
  // Both versions are parsed from text in the same way, so equal texts give equal floats. The key
  // test matters when neither can be read, as both would then be 0.
  return MPlayerPrefs::HasKey(PlayerKeyManager::startVersion) && StartVersion() == AppVersion();
}

// The extra 1 makes up for a product that falls just short of a whole number.
int GameData::VersionCode() { return static_cast<int>(1 + AppVersion() * 100) / 10; }

// Asking stores the running version, so only one caller per update gets true. The comparison is in
// tenths: 5.1 and 5.12 both give 51, and a change between them does not count as an update.
bool GameData::IsUpdateVersion() {
  const int version = VersionCode();
  if (MPlayerPrefs::HasKey(kAppVersionKey) && MPlayerPrefs::GetInt(kAppVersionKey) == version) {
    Log::Info("App version {}", version);
    return false;
  }
  Log::Info("Update");
  MPlayerPrefs::SetInt(kAppVersionKey, version);
  return true;
}

std::string GameData::GetISOCountryCode() {
  const std::string code = NetworkCountry();
  return code.empty() ? "unknown" : code;
}

bool GameData::isTestArea(const std::vector<std::string>& codes) {
  const std::string country = GetISOCountryCode();
  const bool isListed =
      std::ranges::any_of(codes, [&](const std::string& code) { return strings::EqualIgnoringCase(code, country); });
  if (isListed) Log::Info("Test area: {}", country);
  return isListed;
}

// In test mode a network country of "io" matches whatever code is asked for. The overload that
// takes a list makes no such exception.
bool GameData::isTestArea(std::string_view code) {
  const std::string country = GetISOCountryCode();
  return strings::EqualIgnoringCase(country, code) ||
         (TestMode && strings::EqualIgnoringCase(country, kTestModeCountry));
}

}  // namespace vx
