/*
 * Compares a passed level with two fixed lists and sends the token of a matching milestone to the
 * attribution service. AdjustCheck runs both checks, and both end in TrackOnce, which looks for a
 * stored mark, sends the token and then stores the mark. The second check also reports to
 * analytics and resets counters, outside that guard.
 */
#include "analytics/reporters/AdjustEventReport.h"

#include <algorithm>
#include <array>

#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/AttributionService.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace vx {
namespace {

// The two lists share no level, so a level triggers at most one of the checks.
constexpr std::array kPlainMilestones{1, 2, 4, 7, 10, 20, 45, 100};
constexpr std::array kStatusMilestones{15, 30, 60, 150, 250, 500, 750};

std::string TokenOf(int level) { return Platform::Get().settings().GetString(fmt::format("adjust_tokens.{}", level)); }
// The mark belongs to the token, not to the level: two levels with the same token would be tracked
// once between them, and a token changed in the settings counts as new.
std::string KeyOf(const std::string& token) { return "AdjustEvent_" + token; }

void TrackOnce(const std::string& token, const char* logLine) {
  if (AdjustEventReport::IsHasReported(token)) return;
  Log::Info("{} {}", logLine, token);
  Platform::Get().services.attribution->TrackEvent(token);
  // Marked only after the call, so a run that ends in between tracks the event again instead of
  // losing it.
  AdjustEventReport::SetReported(token);
}

}  // namespace

void AdjustEventReport::AdjustCheck(int level) {
  AdjustCheck1(level);
  AdjustCheck2(level);
}

void AdjustEventReport::AdjustCheck1(int level) {
  if (std::ranges::count(kPlainMilestones, level)) TrackOnce(TokenOf(level), "adjust 上报事件");  // "event reported"
}

void AdjustEventReport::AdjustCheck2(int level) {
  if (!std::ranges::count(kStatusMilestones, level)) return;
  TrackEvent(TokenOf(level));
  FlurryMsg::Report_AdjustStatus(fmt::format("levelcomplete{}", level), true);
  GameCommon::Reset_LevelPass_N_AdsCount();
}

void AdjustEventReport::TrackEvent(const std::string& token) { TrackOnce(token, "report"); }
bool AdjustEventReport::IsHasReported(const std::string& token) { return MPlayerPrefs::HasKey(KeyOf(token)); }
void AdjustEventReport::SetReported(const std::string& token) { MPlayerPrefs::SetBool(KeyOf(token), true); }

}  // namespace vx
