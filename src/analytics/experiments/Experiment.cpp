/*
 * Keeps an experiment's whole state in one stored number and derives the rest from it. InitTest or
 * Join writes the number, GetType turns it into a name, and the reports pass through Send or
 * SendLevel, which drop them while HasTest is false. The number must therefore be stored before
 * its report is made.
 */
#include "analytics/experiments/Experiment.h"

#include <fmt/core.h>

#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Platform.h"

namespace vx {

bool Experiment::HasTest() const { return !retired && MPlayerPrefs::HasKey(key); }
// Doesn't look at `retired`, so a stored group can still be read from a switch whose HasTest is
// false.
int Experiment::id() const { return MPlayerPrefs::GetInt(key); }

std::string Experiment::GetType() const {
  if (fixedVariant) return fixedVariant;
  const int group = id();
  const int named = CountOf(variants);
  // Must come before the last return: without names otherVariant is null by default, and a
  // std::string can't be built from null.
  if (named == 0) return std::to_string(group);
  return group >= 0 && group < named ? variants[group] : otherVariant;
}

bool Experiment::SpeaksItsLanguage() const { return !language || GameData::lang() == language; }

bool Experiment::enableTestObj() const {
  return groups > 0 && GameData::isNewPlayer() &&
         (SpeaksItsLanguage() || (anyLanguageInTestMode && GameData::TestMode));
}

void Experiment::InitTest() const {
  if (HasTest() || !enableTestObj()) return;
  // The upper bound is exclusive: with 2 groups the result is 0 or 1.
  MPlayerPrefs::SetInt(key, Platform::Get().random.Int(0, groups));
  if (reportsDraw) Report_TestID();
}

// Asks neither for eligibility nor for reportsDraw, so it can also put a player into a switch that
// InitTest would not draw.
void Experiment::Join(int group) const {
  MPlayerPrefs::SetInt(key, group);
  Report_TestID();
}

void Experiment::Report_LevelPass(int level) const {
  if (level <= lastReportedLevel) Send("LevelPassed_" + GetType(), std::to_string(level));
}

void Experiment::Report_Retention() const {
  const int days = retention.counts == Retention::InstallDays ? GameData::InstallDays() : GameCommon::loginDay_Count();
  // The limit itself is still exact: with limit 7, day 7 is sent as "7" and day 8 as "7+".
  Send("Retention_" + GetType(), days <= retention.limit ? std::to_string(days) : fmt::format("{}+", retention.limit));
}

void Experiment::Send(const std::string& parameter, const std::string& value) const {
  if (HasTest()) FlurryMsg::Report(event, parameter, value);
}

void Experiment::SendLevel(const std::string& levelEvent, int levelGroup, int level) const {
  if (HasTest()) FlurryMsg::Report(levelEvent, fmt::format("{}_group_{}", GetType(), levelGroup), level);
}

}  // namespace vx
