/*
 * Offers the picture scene for coins or a video to a player without a ticket. Both ways first ask
 * LetsIn whether a level is left, so that nobody pays or watches for nothing. The coin way enters
 * at once; the video way enters when its payout calls AddTicket.
 */
#include "modes/picture/TicketPanel.h"

#include <fmt/format.h>

#include "analytics/reporters/ModeReport.h"
#include "core/language/LanguageService.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "modes/picture/PictureBtn.h"
#include "riddle/level/MainPass.h"
#include "services/ads/AdManager.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr float kNoticeTime = 1;

}  // namespace

void TicketPanel::OnCreated() { RewardTable::OnPayout(RewardId::PictureTicket, *this, &TicketPanel::AddTicket); }

void TicketPanel::OnShown() {
  // Never 0: if a ticket took 5 levels, level 1 would show 5, level 5 would show 1 and level 6
  // would show 5 again.
  const int levelsLeft = MainPass::kLevelsPerTicket - (GameData::level() - 1) % MainPass::kLevelsPerTicket;
  expText->text = fmt::format("You dont have ticket! Complete {} more level to get a ticket.", levelsLeft);
  expText2->text = expText->text;

  const bool hasVideo = AdManager::HasRewardedAd();
  panel_AD->SetActive(hasVideo);
  panel_NoAD->SetActive(!hasVideo);
  // Undoes the greying that AddTicket leaves on the button.
  adbtn->object().Get<ButtonColor>()->SetNormal();
  adbtn->interactable = true;
}

void TicketPanel::OpenPanel() { PanelManager::single->OpenTicketPanel(); }

void TicketPanel::ClosePanel() { PanelManager::single->CloseTicketPanel(); }

bool TicketPanel::LetsIn() {
  if (PictureBtn::HasLevelsLeft()) return true;
  hintObject->SetText(LanguageService::GetStringByKey("ComingSoon"));
  hintObject->Show(kNoticeTime);
  return false;
}

void TicketPanel::OnClickCoin() {
  // The coins would buy a scene that leaves again at once.
  if (!LetsIn()) return;
  // Exactly kPrice is enough; with 29 coins the shop opens and nothing is spent.
  if (GameCommon::totalCoin() < kPrice) return PanelManager::single->OpenShopPanel();
  CoinPanel::single->SpendCoin(kPrice);
  CutAnim::single->LoadScene_Picture();
  PictureModeReport::Report_StartWithCoin();
}

void TicketPanel::OnClickAD() {
  if (LetsIn()) AdManager::_instance->UserChoseToWatchAd(RewardId::PictureTicket);
}

// Stores no ticket: the video's reward is the entry itself, and the button is disabled while the
// scene changes.
void TicketPanel::AddTicket() {
  adbtn->object().Get<ButtonColor>()->SetGrey();
  adbtn->interactable = false;
  PictureModeReport::Report_StartWithVideo();
  CutAnim::single->LoadScene_Picture();
}

void TicketPanel::Go() { CutAnim::single->LoadScene_Game(); }

}  // namespace vx
