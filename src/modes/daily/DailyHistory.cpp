/*
 * Keeps the daily challenge's results and the month's chest states in the player preferences,
 * under keys made from the date. The calls for today and for chests use the class's current year,
 * month and day, so these must be set beforehand.
 */
#include "modes/daily/DailyHistory.h"

#include <algorithm>

#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"

namespace vx {
namespace {

// Numbers aren't padded: day 7 of month 3 ends in "_3_7". Changing the form would orphan stored
// results.
std::string DayKey(int year, int month, int day) { return fmt::format("DailyChallenge_{}_{}_{}", year, month, day); }

std::string ChestKey(int index) {
  return fmt::format("Month_{}_{}_{}", *DailyHistory::year, *DailyHistory::month, index);
}

// The prefix keeps a chest's advert state apart from its ordinary one.
std::string AdvertChestKey(int index) { return "AD_" + ChestKey(index); }

}  // namespace

int DailyHistory::GetHistoryWithDate(int year, int month, int day) {
  const std::string key = DayKey(year, month, day);
  // A missing key means not played, which differs from a stored 0.
  return MPlayerPrefs::HasKey(key) ? MPlayerPrefs::GetInt(key) : kNotPlayed;
}

bool DailyHistory::SetHistoryWithDate(int point, int year, int month, int day) {
  // Refuses a point outside 0 to kMaxStars and leaves the stored value untouched.
  if (point < 0 || point > kMaxStars) {
    Log::Error("<dailychallenge> SAVE HISTORY ERROR : this point {} of {}_{}_{} is not standard", point, year, month,
               day);
    return false;
  }
  MPlayerPrefs::SetInt(DayKey(year, month, day), point);
  return true;
}

void DailyHistory::SetHistoryToday(int point) {
  if (!SetHistoryWithDate(point, year, month, day)) return;
  Log::Info("<dailychallenge> SAVE HISTORY :  {} of {}_{}_{}", point, *year, *month, *day);
}

void DailyHistory::SpendFreeRun() {
  // Storing 0 marks the day as played; an existing result is kept.
  if (GetHistoryToday() == kNotPlayed) SetHistoryToday(0);
}

// With 2 stored, a new 1 leaves 2. An unplayed day relies on kNotPlayed not exceeding the new
// point.
void DailyHistory::KeepBest(int point) { SetHistoryWithDate(std::max(point, GetHistoryToday()), year, month, day); }

// Tells a state that was stored, even as false, from one never set.
bool DailyHistory::HasBoxState(int index) { return MPlayerPrefs::HasKey(ChestKey(index)); }

bool DailyHistory::GetBoxState(int index) { return MPlayerPrefs::GetBool(ChestKey(index)); }

void DailyHistory::SetBoxState(int index, bool state) { MPlayerPrefs::SetBool(ChestKey(index), state); }

bool DailyHistory::HasADBoxState(int index) { return MPlayerPrefs::HasKey(AdvertChestKey(index)); }

bool DailyHistory::GetADBoxState(int index) { return MPlayerPrefs::GetBool(AdvertChestKey(index)); }

void DailyHistory::SetADBoxState(int index, bool state) { MPlayerPrefs::SetBool(AdvertChestKey(index), state); }

}  // namespace vx
