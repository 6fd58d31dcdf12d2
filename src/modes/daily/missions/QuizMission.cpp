/*
 * Keeps the count, the window's end and the claimed flag of each mission in MPlayerPrefs. The
 * missions are constants, so the const methods change only what is stored, under keys built from
 * the mission's own fields. WindowEnd opens a window on first use, and Roll replaces one that has
 * ended.
 */
#include "modes/daily/missions/QuizMission.h"

#include <fmt/core.h>

#include "core/state/DateCheck.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Platform.h"

namespace vx {
namespace {

// Indexed by the enum's value, so the names must keep its order. They are also part of the stored
// keys: a renamed one starts from an empty count.
const char* NameOf(QuizMission::Counts counts) { return std::array{"Answered", "Correct"}[static_cast<int>(counts)]; }

const char* NameOf(QuizMission::Period period) {
  return std::array{"Daily", "Weekly", "Monthly"}[static_cast<int>(period)];
}

// For mission 0 this gives "Answered_Daily_Questions".
std::string CountKey(const QuizMission& mission) {
  return fmt::format("{}_{}_Questions", NameOf(mission.counts), NameOf(mission.period));
}

/// Despite its name, it holds the window's end.
std::string WindowKey(const QuizMission& mission) {
  return fmt::format("MissionStartDate_{}_{}", NameOf(mission.period), NameOf(mission.counts));
}

// Built from the index alone, so renumbering the table would hand stored claims to other missions.
std::string ClaimKey(const QuizMission& mission) { return fmt::format("Already_GetReward_{}", mission.index); }

DateTime EndOf(QuizMission::Period period, DateTime now) {
  if (period == QuizMission::Period::Daily) return DateCheck::ConvertDayOfNextDays(now, 1);
  if (period == QuizMission::Period::Weekly) return DateCheck::ConvertDayOfNextWeek(now);
  return DateCheck::ConvertDayOfNextMonth(now);
}

}  // namespace

int QuizMission::Count() const { return MPlayerPrefs::GetOrCreateInt(CountKey(*this), 0); }

void QuizMission::CountOne() const { MPlayerPrefs::AddInt(CountKey(*this), 1); }

bool QuizMission::IsClaimed() const { return MPlayerPrefs::GetBool(ClaimKey(*this)); }

void QuizMission::SetClaimed(bool claimed) const { MPlayerPrefs::SetBool(ClaimKey(*this), claimed); }

DateTime QuizMission::WindowEnd() const {
  // Without this the first read would have no stored date to convert.
  if (!MPlayerPrefs::HasKey(WindowKey(*this))) OpenWindow();
  return GameCommon::ConvertToDateTime(MPlayerPrefs::GetString(WindowKey(*this)));
}

void QuizMission::OpenWindow() const {
  MPlayerPrefs::SetString(WindowKey(*this), GameCommon::DateText(EndOf(period, Platform::Get().time.Now())));
}

void QuizMission::Roll() const {
  if (!DateCheck::isDatePass(WindowEnd())) return;
  // A claimed mission goes back to 0. An unclaimed one at 7 of 10 enters the next window with 7,
  // and a reached reward can still be collected.
  if (IsClaimed()) {
    SetClaimed(false);
    MPlayerPrefs::SetInt(CountKey(*this), 0);
  }
  // Counted from now and not from the old end, so windows missed while the player was away are
  // passed over in one step.
  OpenWindow();
}

}  // namespace vx
