/*
 * Compares a stored time with the present to tell whether another day has begun.
 */
#include "engagement/DayBoundary.h"

#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Platform.h"

namespace vx {

// An hour of 0 adds the full 24 hours: 00:10 leads to 00:10 the next day.
bool IsNewDay(DateTime last, DateTime now) { return now >= last.AddSeconds((24 - last.Hour()) * 3600.0); }

bool IsNewDaySince(const std::string& key) {
  return IsNewDay(GameCommon::ConvertToDateTime(MPlayerPrefs::GetString(key)), Platform::Get().time.Now());
}

}  // namespace vx
