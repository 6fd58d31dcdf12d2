/*
 * Turns a stored group into the values that the game plays by, such as level files, unlock levels
 * and ad intervals, and builds the reports that need more than the common form. The tables are
 * read through RowOf, which falls back to the first row, so a player without a group gets the
 * usual values. The chest is the exception: it follows the country's box plan and not the switch's
 * group.
 */
#include "analytics/experiments/Experiments.h"

#include <fmt/core.h>

#include "analytics/PolicyManager.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"

namespace vx {
namespace {

constexpr int kDailyGroupSize = 50;

struct UnlockLevels {
  int emoji, picture;
};
/// By group. The third opens earlier than its name says.
constexpr std::array<UnlockLevels, 4> kUnlockLevels{{{30, 15}, {15, 30}, {15, 30}, {10, 20}}};
/// For three languages, whatever the group.
constexpr int kEarlyEmojiLevel = 15;

struct Chest {
  int coins, everyLevels;
};
constexpr Chest kUsualChest{15, 10};
constexpr Chest kSmallChest{8, 5};

/// The player's row of a table by group; a number without a variant takes the first.
template <class Table>
auto RowOf(const Experiment& experiment, const Table& table, int rows) {
  // `rows` must not exceed the table's length, as it is the only bound on the index. With 3 rows a
  // stored 2 takes the last and a stored 3 the first.
  const int group = experiment.id();
  return table[group >= 0 && group < rows ? group : 0];
}

}  // namespace

// Files has four slots but three are filled; bounding the row by `groups` keeps the null slot from
// being turned into a string.
std::string LevelFileSwitch::GetPath() const { return RowOf(*this, files, groups); }

int UnlockLevelSwitch::GetEmojimodeLevel() const {
  const std::string current = GameData::lang();
  // Comes before the group is read, so in these languages the emoji level is 15 even for group 3,
  // whose row says 10.
  if (current == "German" || current == "Spanish" || current == "Portuguese") return kEarlyEmojiLevel;
  return RowOf(*this, kUnlockLevels, groups).emoji;
}

int UnlockLevelSwitch::GetPicmodeLevel() const { return RowOf(*this, kUnlockLevels, groups).picture; }

void UnlockRemindSwitch::Report_FirstEnter(const std::string& mode) const {
  const std::string entered = "RemindFirst_" + mode;
  // HasTest is asked first, so a player outside the switch leaves no mark and can still be
  // reported after joining.
  if (!HasTest() || MPlayerPrefs::HasKey(entered)) return;
  Send(GetType(), mode);
  MPlayerPrefs::SetBool(entered, true);
}

void ChallengeBtnSwitch::Report_OnLevelPass(int level) const {
  // Integer division makes groups of 50: level 120 in group 1 is sent under "unlock10_group_2".
  SendLevel("DailyChallenge_Level", level / kDailyGroupSize, level);
}

void DailyLanguageSwitch::SendQuestion(const char* outcome, int index) const {
  // The event name varies with the outcome, so this goes around Send and must ask HasTest itself.
  // In Spanish, a right answer to question 120 is sent as "Spanish_DailyChallenge_Right",
  // "Group2", 120.
  if (!HasTest() || !SpeaksItsLanguage()) return;
  FlurryMsg::Report(fmt::format("{}_{}", event, outcome), fmt::format("Group{}", index / kDailyGroupSize), index);
}

void CostSwitch::Report_LevelPass(int level) const { SendLevel("CostTestLevel", FlurryMsg::LevelGroup(level), level); }

int CostSwitch::GetBoxRewardCount() const {
  // Box plan 0 pays 15 coins every 10 levels, box plan 1 pays 8 coins every 5.
  return (PolicyManager::boxrewardPlanID != 0 ? kSmallChest : kUsualChest).coins;
}

int CostSwitch::GetBoxRewardPer() const {
  return (PolicyManager::boxrewardPlanID == 1 ? kSmallChest : kUsualChest).everyLevels;
}

int InterAdSwitch::GetInterAdsDeltime() const {
  constexpr std::array kSeconds{S60, S45, S30, S20};
  // The row count comes from the table because this switch has no names and so 0 groups; passing
  // `groups` would give 60 seconds to everyone.
  return RowOf(*this, kSeconds, std::ssize(kSeconds));
}

}  // namespace vx
