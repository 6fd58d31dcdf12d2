/*
 * Fetches an advert at the start, notes in `finished` that one has loaded, and shows it when asked
 * if the player's level and purchases allow it.
 */
#include "services/ads/OpenAdManager.h"

#include "core/state/GameData.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"

namespace vx {
namespace {

constexpr int kFirstLevelWithAdvert = 6;

void LogOutcome(bool success) { Log::Info("OpenAd loaded {}", success ? "success" : "failed"); }

}  // namespace

void OpenAdManager::OnCreated() {
  if (BecomeRunLong(single)) openAds.emplace();
}

void OpenAdManager::OnStarted() {
  FetchAD();
  openAds->listener.OnSuccess.Join(*this, [this](auto&&...) { finished = true; });
}

void OpenAdManager::ShowAd() {
  // A player at level 5 sees none; level 6 is the first with an advert.
  if (AdManager::AdvertsRemoved() || GameData::level() < kFirstLevelWithAdvert) return;
  Log::Info("@@@ Show OpenAD");
  if (!Platform::Get().device.isEditor) StartRoutine(openAds->showAdIfAvailable(LogOutcome));
}

void OpenAdManager::isAdAvailable() {
  StartRoutine(openAds->isAdAvailable([this](bool available) {
    // A later no does not take back an earlier yes.
    finished |= available;
    LogOutcome(available);
  }));
}

}  // namespace vx
