/*
 * Places and shows the picture mode's entrance, and keeps the ticket count in the player
 * preferences. The count is static, so other code can read or raise it without the home scene.
 */
#include "modes/picture/PictureBtn.h"

#include "analytics/experiments/Experiments.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr const char* kTicketCount = "PicTicketCount";
constexpr int kPlaceAfterEmoji = 2;

}  // namespace

int PictureBtn::ticketCount() { return MPlayerPrefs::GetOrCreateInt(kTicketCount, 1); }

// For a new player this stores 2, since reading the count first creates the one.
void PictureBtn::AddTicket() { MPlayerPrefs::SetInt(kTicketCount, MPlayerPrefs::SaturatedSum(ticketCount(), 1)); }

// The cell moves only if the emoji mode opens at a strictly lower level; on a tie it stays put.
void PictureBtn::OnCreated() {
  single = this;
  // The modes stand in the order in which they open.
  if (UnlockLevelTest.GetEmojimodeLevel() < UnlockLevel()) cell().SetSiblingIndex(kPlaceAfterEmoji);
  object().SetActive(GameData::lang() == "English");
}

void PictureBtn::OnShown() {
  tickCountText->text = "X" + std::to_string(ticketCount());
  ticket->sprite = ticketCount() == 0 ? ticket_grey : ticket_normal;
}

int PictureBtn::UnlockLevel() const { return UnlockLevelTest.GetPicmodeLevel(); }

bool PictureBtn::HasLevelsLeft() { return GameData::picLevel() <= GameData::GetPicCount(); }

bool PictureBtn::HasLevelLeft() const { return HasLevelsLeft(); }

void PictureBtn::Enter() { CutAnim::single->LoadScene_Picture(); }

}  // namespace vx
