/*
 * Runs the daily missions from a single start in Check, which loads the definitions and then
 * either resumes the saved missions or draws new ones. Game events enter through TriggerMission,
 * which raises the counters, lets MissionComplete flag and announce what has reached its target,
 * and saves the list. The activity total has no save of its own here: ReadMission rebuilds it from
 * the claimed missions. The chests' flags live apart, in the preferences.
 */
#include "engagement/missions/MissionControl.h"

#include "analytics/reporters/FlurryMsg.h"
#include "core/language/LanguageService.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engagement/DayBoundary.h"
#include "engagement/missions/TopToast.h"
#include "engine/Resources.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

/// How many missions a tier defines, and how many of them a day takes.
constexpr struct {
  int defined;
  // These add up to 3 + 2 + 1 = 6 and have to equal mission_num, because ReadMission expects that
  // many files. None may exceed its `defined`, or InitMission would draw a mission twice.
  int drawn;
} kTierSizes[Mission::kTiers]{{3, 3}, {4, 2}, {2, 1}};

constexpr const char* kPlayTime = "TimeSpan";
// Has to divide 60: with a step of 7, CountPlayTime would first meet a full minute at 420 seconds.
constexpr int kTimerStep = 5;
constexpr float kToastLife = 3;
constexpr float kToastLifeInTurn = 1;

std::string SavePath(int index) { return fmt::format("{}/mission_{}.json", Platform::Get().folders.persistent, index); }
std::string BoxKey(int index) { return fmt::format("BOX_STATE_{}", index); }
std::string AdBoxKey(int index) { return fmt::format("ADBOX_STATE_{}", index); }

bool IsGuideOver() {
  // Steps 0 to 3 count as still in the guide; a negative step counts as over.
  const int step = MPlayerPrefs::GetInt(PlayerKeyManager::tutorialstep);
  return step < 0 || step > 3;
}

}  // namespace

// ---- Starting

void MissionControl::OnCreated() {
  if (BecomeRunLong(single) && IsGuideOver() && GameData::level() >= kFirstLevel) Check();
}

void MissionControl::Check() {
  // The flag is set before the definitions are read, so a failed read is not tried again in this
  // run and mission_list stays empty.
  if (std::exchange(checked_, true) || !ReadAllExplain()) return;
  // The order matters: isDayPass stores the new day as it answers, and on a new day the old files
  // are not read at all.
  if (isDayPass() || !ReadMission()) BeginDay();
  StartRoutine(&MissionControl::CountPlayTime);
}

bool MissionControl::ReadAllExplain() {
  for (int tier = 0; tier < Mission::kTiers; ++tier) {
    for (int number = 1; number <= kTierSizes[tier].defined; ++number) {
      const std::string path = fmt::format("Mission/Level_{}/mission_{}", tier + 1, number);
      const auto mission = Mission::Parse(Resources::Get().LoadText(path).value_or(""));
      // The English text is the key by which a saved mission finds its definition, so a second
      // mission with the same text is refused.
      if (!mission || !ExplainDic.emplace(mission->explain.English, mission->explain).second) {
        Log::Error("{} is missing, unreadable or repeats another mission, so missions stay off", path);
        return false;
      }
      definitions_[tier].push_back(*mission);
    }
  }
  return true;
}

std::optional<Explain> MissionControl::GetUpdatadExplain(const std::string& englishExp) const {
  const auto found = ExplainDic.find(englishExp);
  return found == ExplainDic.end() ? std::nullopt : std::optional(found->second);
}

bool MissionControl::isDayPass() {
  if (!IsNewDaySince(PlayerKeyManager::missionday)) return false;
  MPlayerPrefs::SetString(PlayerKeyManager::missionday, GameCommon::NowText());
  return true;
}

void MissionControl::BeginDay() {
  // ReadMission may have failed halfway, leaving some missions in the list and their points in
  // now_Activity; both are emptied before the draw.
  mission_list->clear();
  ResetByDaypass();
  InitMission();
  SaveMission();
}

void MissionControl::ResetByDaypass() {
  now_Activity = 0;
  for (int chest = 0; chest < std::ssize(reward); ++chest) {
    // The two kinds of flag count differently: chests from 1 to 3, advert boxes from 0 to 2.
    SetActivityBoxState(chest + 1, 0);
    SetActivityADBoxState(chest, true);
  }
}

void MissionControl::InitMission() {
  for (int tier = 0; tier < Mission::kTiers; ++tier) {
    const auto [defined, drawn] = kTierSizes[tier];
    // Takes neighbours from a random start, wrapping at the end, so no mission comes twice. In the
    // second tier, a start of 3 gives the definitions 3 and 0.
    const int first = drawn == defined ? 0 : Platform::Get().random.Int(0, defined);
    for (int i = 0; i < drawn; ++i) {
      const Mission& mission = mission_list->emplace_back(definitions_[tier][(first + i) % defined]);
      FlurryMsg::Report_OnMissionDistribution(std::to_string(tier + 1), mission.explain.English);
    }
  }
}

bool MissionControl::ReadMission() {
  for (int index = 0; index < mission_num; ++index) {
    auto mission = Mission::Parse(files::Read(SavePath(index)).value_or(""));
    const auto explain = mission ? GetUpdatadExplain(mission->explain.English) : std::nullopt;
    if (!explain) {
      Log::Warning("{} is damaged or out of date, so the day's missions are drawn again", SavePath(index));
      return false;
    }
    // Target, reward and progress stay as saved; the texts are replaced by the present ones.
    mission->explain = *explain;
    // Minutes count within one run.
    if (mission->type == kPlayTime && !mission->isComplete) mission->now_progress = 0;
    // Adds the points of a mission claimed earlier today, as now_Activity starts the run without
    // them.
    if (mission->isDone) GetActivity(*mission);
    mission_list->push_back(*mission);
  }
  return true;
}

void MissionControl::SaveMission() {
  int index = 0;
  // The place in the list is the file's number, so ReadMission restores the same order.
  for (const Mission& mission : *mission_list) Mission::Save(mission, SavePath(index++));
}

// ---- Progress

Routine MissionControl::CountPlayTime() {
  for (int mission_time = kTimerStep;; mission_time += kTimerStep) {
    co_await RealSeconds(kTimerStep);
    // The twelfth step reaches 60 seconds and reports minute 1, the next twelve report minute 2.
    if (mission_time % 60 == 0) TriggerMission(kPlayTime, mission_time / 60);
  }
}

void MissionControl::TriggerMission(const std::string& type, int minutes) {
  // Before the missions start the list is empty, and leaving here also keeps `single` from being
  // used below.
  if (mission_list->empty()) return;
  for (Mission& mission : *mission_list) {
    if (mission.type != type) continue;
    // Play time arrives as a total and replaces the count, while any other event adds one to it.
    type == kPlayTime ? mission.SetProgress(minutes) : mission.AddProgress(1);
  }
  single->MissionComplete();
  SaveMission();
}

void MissionControl::MissionComplete() {
  std::vector<Mission> toast_list;
  for (Mission& mission : *mission_list) {
    // A mission already flagged is passed over, so it is announced and reported once.
    if (mission.isComplete || !mission.Complete()) continue;
    mission.isComplete = true;
    toast_list.push_back(mission);
    FlurryMsg::Report_OnMissionDone(std::to_string(mission.level), mission.explain.English);
  }
  PushMissionToast(std::move(toast_list));
}

// Does not check isDone, so a second call would add the points again; MissionItem::GetReward tests
// IsClaimable first. Saving is left to the caller.
void MissionControl::GetActivity(Mission& mission) {
  if (!mission.isComplete) return;
  mission.isDone = true;
  *now_Activity += mission.reward;
}

// ---- Toasts

void MissionControl::PushMissionToast(std::vector<Mission> toast_list) {
  // A lone toast stays 3 seconds, several get 1 second each. An empty list takes the other path,
  // where the loop shows nothing.
  if (toast_list.size() == 1) return PushOneToast(toast_list.front(), kToastLife);
  PushToasts(std::move(toast_list));
}

// The list is taken by value because the routine still reads it after its waits, when the caller's
// list is gone.
Routine MissionControl::ShowInTurn(std::vector<Mission> missions) {
  for (const Mission& mission : missions) {
    PushOneToast(mission, kToastLifeInTurn);
    co_await Seconds(kToastLifeInTurn);
  }
}

void MissionControl::PushOneToast(const Mission& mission, float life) {
  // Without a canvas the toast is dropped, but the mission stays complete.
  if (!maincanvas) return;
  const std::string name = LanguageService::GetStringByKey(mission.explain.English);
  maincanvas->Spawn<TopToast>(toast).Push(name, mission.level, life);
}

// ---- The chests' flags

void MissionControl::SetActivityBoxState(int index, int state) { MPlayerPrefs::SetInt(BoxKey(index), state); }

int MissionControl::GetActivityBoxState(int index) { return MPlayerPrefs::GetInt(BoxKey(index)); }

void MissionControl::SetActivityADBoxState(int index, bool state) { MPlayerPrefs::SetBool(AdBoxKey(index), state); }

bool MissionControl::GetActivityADBoxState(int index) { return MPlayerPrefs::GetBool(AdBoxKey(index)); }

bool MissionControl::HasActivityADBoxState(int index) { return MPlayerPrefs::HasKey(AdBoxKey(index)); }

}  // namespace vx
