// When a new day begins for the sign-in and the missions.
#pragma once

#include <string>

#include "platform/DateTime.h"

namespace vx {

/// True from the first midnight after `last`, plus its minutes and seconds: 23:59:30 opens the next day at 00:59:30.
bool IsNewDay(DateTime last, DateTime now);

/// The same for the time stored under a preference key, and the present. True when it is absent or unreadable.
bool IsNewDaySince(const std::string& key);

}  // namespace vx
