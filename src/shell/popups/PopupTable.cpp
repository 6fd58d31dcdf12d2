/*
 * Holds the fixed rules of the popups, one row for each PopupId, and hands a row out by using the
 * id as an index. PopupBase and PanelManager both read their rules through RulesOf.
 */
#include "shell/popups/PopupTable.h"

#include <algorithm>
#include <array>

namespace vx {
namespace {

using enum PopupId;

// A field left out keeps its default from PopupRules: Quit neither stacks nor pauses, yields to
// the back key and dims to 0.55.
constexpr std::array<PopupRules, kPopupCount> kPopups{{
    {.id = Shop, .className = "ShoppingPanel", .stacks = true, .regrows = true},
    {.id = Setting, .className = "SettingPanel", .pauses = true, .regrows = true},
    {.id = Language,
     .className = "ToggleGroupManager",
     .stacks = true,
     .pauses = true,
     .clicks = true,
     .regrows = true},
    {.id = ThemePanel, .className = "ThemePanel", .stacks = true, .pauses = true, .clicks = true, .regrows = true},
    {.id = ThemeChange, .className = "ThemeChange", .stacks = true, .pauses = true, .clicks = true, .regrows = true},
    {.id = Pause, .className = "PausePanel", .stacks = true, .pauses = true, .regrows = true},
    {.id = Quit, .className = "QuitPanel"},
    {.id = Rate, .className = "RatePanel"},
    {.id = Success, .className = "SuccessPanel", .easytoClose = false},
    {.id = Daily, .className = "DailyPanel", .absentOnClose = "daily is null", .onClose = "close daily"},
    {.id = Mission, .className = "MissionPanel", .absentOnOpen = "missionPanel is null"},
    {.id = Check, .className = "CheckPanel"},
    {.id = DailyChallenge, .className = "DailyChallenge", .maskAlpha = 0},
    {.id = End, .className = "EndPanel", .easytoClose = false},
    {.id = CoinBox, .className = "CoinBox", .easytoClose = false},
    {.id = TriviaSuccess, .className = "TriviaSuccessPanel", .easytoClose = false},
    {.id = AdFree, .className = "AdFreePanel"},
    {.id = PicReward, .className = "PicRewardPanel"},
    {.id = Ticket, .className = "TicketPanel"},
    {.id = Update, .className = "UpdatePanel"},
    {.id = Surprise, .className = "SurprisePanel"},
    {.id = TriviaFail, .className = "TriviaFailPanel", .easytoClose = false},
    {.id = DailyMission, .className = "DailyMission", .absentOnOpen = "missionPanel is null"},
}};
// A forgotten row leaves the last element with id 0, which is Shop, after higher ids, so the build
// stops here, as it does when two rows are swapped.
static_assert(std::ranges::is_sorted(kPopups, {}, &PopupRules::id), "rows stand in the order of PopupId");

}  // namespace

// Language has the value 2 and so gets the third row. The id is not range-checked. The row has
// static storage, so PopupBase can keep the reference.
const PopupRules& RulesOf(PopupId id) { return kPopups[static_cast<int>(id)]; }

}  // namespace vx
