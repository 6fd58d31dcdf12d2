/*
 * Keeps the player's coins, totals and login days in the preferences and converts dates to and
 * from their stored text. The class holds no state here, so each call works on the stored values.
 * UpdateLoginDays relies on the text from NowText being readable by ConvertToDateTime.
 */
#include "core/state/GameCommon.h"

#include <array>

#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "platform/Platform.h"

namespace vx {
namespace {

// Stored under these names on the player's device; renaming one abandons the value kept so far.
constexpr const char* kRiddlesPassKey = "Total_RiddlesPass";
constexpr const char* kLevelPassKey = "Total_LevelPass";
constexpr const char* kAdsCountKey = "Total_AdsCount";
constexpr const char* kLoginDayKey = "LoginDay";
constexpr const char* kLoginCountKey = "LoginDay_Count";

// The first that fits wins.
constexpr std::array kDatePatterns{"MM/dd/yyyy", "yyyy/MM/dd", "dd/MM/yyyy", "yyyy-MM-dd", "dd-MM-yyyy",
                                   "MM-dd-yyyy", "yyyy.MM.dd", "dd.MM.yyyy", "MM.dd.yyyy"};

// Tries the date patterns in turn, each followed by the time pattern. 03/04/2024 fits both month
// first and day first, and is read as 4 March because that pattern comes earlier.
std::optional<DateTime> ParseDate(std::string_view text, const std::string& timePattern) {
  for (const char* datePattern : kDatePatterns) {
    if (const auto date = DateTime::Parse(text, datePattern + timePattern)) return date;
  }
  return std::nullopt;
}

}  // namespace

std::string GameCommon::language() { return MPlayerPrefs::GetLanguage(); }

int GameCommon::totalCoin() { return MPlayerPrefs::GetOrCreateInt(PlayerKeyManager::coin, 0); }

void GameCommon::SetCoin(int coins) { MPlayerPrefs::SetInt(PlayerKeyManager::coin, coins); }

void GameCommon::AddCoin(int coins) { MPlayerPrefs::AddInt(PlayerKeyManager::coin, coins); }

int GameCommon::bonus() { return MPlayerPrefs::GetInt(PlayerKeyManager::BONUS_COUNT); }

int GameCommon::totalRiddlesPass() { return MPlayerPrefs::GetOrCreateInt(kRiddlesPassKey, 0); }

void GameCommon::AddTotalRiddlesPass(int count) { MPlayerPrefs::AddInt(kRiddlesPassKey, count); }

int GameCommon::totalLevelPass() { return MPlayerPrefs::GetOrCreateInt(kLevelPassKey, 0); }

void GameCommon::AddTotalLevelPass(int count) { MPlayerPrefs::AddInt(kLevelPassKey, count); }

int GameCommon::totalAdsCount() { return MPlayerPrefs::GetOrCreateInt(kAdsCountKey, 0); }

void GameCommon::AddTotalAdsCount(int count) { MPlayerPrefs::AddInt(kAdsCountKey, count); }

// Clears these two together and leaves the riddle total alone, so they count since the last reset.
void GameCommon::Reset_LevelPass_N_AdsCount() {
  MPlayerPrefs::SetInt(kLevelPassKey, 0);
  MPlayerPrefs::SetInt(kAdsCountKey, 0);
}

bool GameCommon::isDayPass() {
  // Compares dates for difference, not order, so a clock set back to an earlier day also counts as
  // a new day.
  return ConvertToDateTime(MPlayerPrefs::GetString(kLoginDayKey)).Date() != Platform::Get().time.Now().Date();
}

int GameCommon::loginDay_Count() { return MPlayerPrefs::GetInt(kLoginCountKey); }

// Counts days with a login, not days gone by. With a count of 4 and a last login on 3 March, a
// call on 7 March makes it 5. The new date is stored, so a second call that day returns early.
void GameCommon::UpdateLoginDays() {
  if (!isDayPass()) return;
  MPlayerPrefs::SetString(kLoginDayKey, NowText());
  MPlayerPrefs::AddInt(kLoginCountKey, 1);
}

// This layout is among the patterns that ConvertToDateTime tries; a change here must keep it so.
std::string GameCommon::DateText(DateTime date) { return date.Format("yyyy/MM/dd HH:mm:ss"); }

std::string GameCommon::NowText() { return DateText(Platform::Get().time.Now()); }

// Tries date with time first, then the date alone. A text that fits neither gives a default
// DateTime, not an error, so callers cannot tell it apart from a stored date by a failure.
DateTime GameCommon::ConvertToDateTime(std::string_view text) {
  const auto withTime = ParseDate(text, " HH:mm:ss");
  return withTime ? *withTime : ConvertToShortDateTime(text);
}

DateTime GameCommon::ConvertToShortDateTime(std::string_view text) { return ParseDate(text, "").value_or(DateTime()); }

}  // namespace vx
