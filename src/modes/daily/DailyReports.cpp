/*
 * Turns the moments of a daily run, its calendar and its chests into FlurryMsg reports. Most are a
 * single call with fixed names; question ids and levels are first put into numbered groups, so
 * that a report carries both the coarse group and the exact value. The one piece of state is a
 * stored flag, which NoteHasChallenge sets and type() reads to label the level reports.
 */
#include "modes/daily/DailyReports.h"

#include <fmt/core.h>

#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr const char* kEvent = "DailyChallenge";
constexpr const char* kHasChallenge = "HasChallenge";
constexpr int kQuestionsPerGroup = 450;
constexpr int kLevelsPerGroup = 50;
/// Version 3.3, less the error of reading it as a float.
constexpr float kFirstReportingVersion = 3.299f;

// Integer division makes the group: id "905" gives 905 / 450 = 2, hence "group_2". An id that
// ToInt cannot read counts as 0 for the group, but is still sent as it stands.
void ReportQuestion(const char* event, const std::string& id) {
  FlurryMsg::Report(event, fmt::format("group_{}", strings::ToInt(id).value_or(0) / kQuestionsPerGroup), id);
}

}  // namespace

void DailyReports::Report_OnClickInterface() { FlurryMsg::Report("Button", "Interface_0", "Challenge"); }

void DailyReports::Report_OnClickStart() { FlurryMsg::Report(kEvent, "Button", "Start"); }

void DailyReports::Report_OnClickRetry() { FlurryMsg::Report(kEvent, "Button", "Retry"); }

void DailyReports::Report_OnClickRetryPast() { FlurryMsg::Report(kEvent, "Button", "Retry_Past"); }

void DailyReports::Report_MonthlyStarComplish(int stars) {
  FlurryMsg::Report(kEvent, "stars", fmt::format("accomplish{}", stars));
}

void DailyReports::Report_MonthlyBoxReceive(int coins) {
  FlurryMsg::Report(kEvent, "stars", fmt::format("recieve{}", coins));
}

void DailyReports::Report_StarCount(int point) { FlurryMsg::Report(kEvent, "Star", point); }

void DailyReports::Report_QuestionDone(const std::string& id) { ReportQuestion("DailyChallenge_Done", id); }

void DailyReports::Report_QuestionTimeUp(const std::string& id) { ReportQuestion("DailyChallenge_Timeout", id); }

void DailyReports::Report_QuestionQuit(const std::string& id) { ReportQuestion("DailyChallenge_Quit", id); }

void DailyReports::Report_OnLevelPass(int level) {
  if (GameData::StartVersion() < kFirstReportingVersion) return;
  // Level 120 gives 120 / 50 = 2, hence "on_group_2" or "off_group_2".
  FlurryMsg::Report("DailyChallenge_Level", fmt::format("{}_group_{}", type(), level / kLevelsPerGroup), level);
}

std::string DailyReports::type() { return MPlayerPrefs::GetBool(kHasChallenge) ? "on" : "off"; }

void DailyReports::NoteHasChallenge() { MPlayerPrefs::SetBool(kHasChallenge, true); }

}  // namespace vx
