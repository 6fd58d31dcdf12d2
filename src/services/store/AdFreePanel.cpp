/*
 * Offers the removal of adverts once, at one level, and leads on to the shop. Open checks the
 * conditions; OnClickShop closes the offer and has GotoShop follow after the popup time.
 */
#include "services/store/AdFreePanel.h"

#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"
#include "services/ads/AdManager.h"
#include "shell/LiveMode.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr const char* kOfferedKey = "HasShowAdPanel";
/// The level at which interstitials begin.
constexpr int kOfferLevel = 7;

}  // namespace

void AdFreePanel::Open() {
  if (MPlayerPrefs::GetBool(kOfferedKey)) return;
  Log::Info("Open Panel");
  if (AdManager::AdvertsRemoved() || GameData::level() != kOfferLevel) return;
  PanelManager::single->OpenAdfree();
  // Set only once the offer is opened, so starts at other levels do not use it up.
  MPlayerPrefs::SetBool(kOfferedKey, true);
}

void AdFreePanel::OnClickShop() {
  Close();
  CallAfter(kPopupTime, &AdFreePanel::GotoShop);
}

void AdFreePanel::Close() { PanelManager::single->CloseAdfree(); }

void AdFreePanel::GotoShop() {
  // Asked after the delay, since the game may have been paused in the meantime.
  if (GameCommon::single->pause || (LiveMode::current && LiveMode::current->RefusesShop())) return;
  AudioManager::PlayClick();
  PanelManager::single->OpenShopPanel();
}

}  // namespace vx
