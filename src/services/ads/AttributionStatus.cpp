/*
 * Finds out in two steps which network and campaign won the install. The attribution service is
 * asked first, and a routine waits for its answer; then the remote flags are fetched and
 * activated, and may overrule the network. Service answers pass through `OnGameThread`, so the
 * fields change on the game's thread alone. The queries combine both sources and can be asked at
 * any time.
 */
#include "services/ads/AttributionStatus.h"

#include <algorithm>
#include <array>

#include "platform/AttributionService.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RemoteConfigService.h"
#include "platform/Strings.h"

namespace vx {
namespace {

// Kept in lower case, because `isOfferWallUser` lowers the platform's name before it compares.
constexpr std::array offerwallPlatform{"tapjoy", "mistplay", "playio",  "taurusx",
                                       "tyrads", "adjoe",    "almedia", "eneba"};
constexpr const char* kFromIapAd = "fromIAPAD";
constexpr const char* kFromIaaAd = "fromIAAAD";
constexpr float kLookInterval = 0.1f;

RemoteConfigService& RemoteConfig() { return *Platform::Get().services.remoteConfig; }

}  // namespace

template <class Handler>
auto AttributionStatus::OnGameThread(Handler handler) {
  // Holds a `Ref` and copies of the answer. Whether this record still lives is tested only once
  // the posted call runs, as it may go in between.
  return [self = Ref(*this), handler](auto... answer) {
    Platform::Get().PostToGame([=] {
      if (self) handler(answer...);
    });
  };
}

void AttributionStatus::intitializeAsync() {
  // Both flags get a value before anything is fetched, so the queries read false for them until
  // then.
  RemoteConfig().SetDefaults({{kFromIapAd, false}, {kFromIaaAd, false}},
                             OnGameThread([this] { UpdateAttributioDataAsync(nullptr); }));
}

void AttributionStatus::UpdateAttributioDataAsync(std::function<void()> callback) {
  updateCallback = std::move(callback);
  Platform::Get().services.attribution->GetAttribution(OnGameThread([this](const std::optional<Attribution>& origin) {
    if (origin && origin->network != organicName) {
      platform = origin->network;
      campaignName = origin->campaign;
    }
    // Set even when the answer is empty or organic; otherwise the routine would wait on and the
    // remote flags would not be fetched.
    attributionFlag = true;
  }));
  StartRoutine(&AttributionStatus::AwaitAttribution);
}

Routine AttributionStatus::AwaitAttribution() {
  while (!attributionFlag) co_await RealSeconds(kLookInterval);
  FetchRemoteFlags();
}

void AttributionStatus::FetchRemoteFlags() {
  const auto apply = [this](DateTime fetchTime) {
    // Runs after the attribution has been stored, so a set flag has the last word on the platform.
    if (RemoteConfig().GetBool(kFromIapAd) || RemoteConfig().GetBool(kFromIaaAd)) platform = googleadsName;
    Log::Info("Remote data loaded and ready for use. Last fetch time {}.", fetchTime.Format("yyyy/MM/dd HH:mm:ss"));
    // Emptied before the call, so the callback runs once and may itself start another update.
    if (const auto callback = std::exchange(updateCallback, nullptr)) callback();
  };
  const auto activate = [this, apply](const RemoteConfigService::FetchResult& fetch) {
    // On either failure the flags are not activated and the callback does not run.
    if (!fetch.completed) return Log::Error("Retrieval hasn't finished.");
    if (fetch.status != RemoteConfigService::FetchStatus::Success) {
      return Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", NameOf(fetch.status));
    }
    RemoteConfig().Activate(OnGameThread([apply, time = fetch.time] { apply(time); }));
  };
  Log::Info("Fetching data...");
  RemoteConfig().Fetch(TimeSpan{}, OnGameThread(activate));
}

bool AttributionStatus::isOfferWallUser() const {
  // The whole name must match, whatever its case: "TapJoy" is found, "tapjoy2" is not.
  return std::ranges::find(offerwallPlatform, strings::ToLower(platform)) != offerwallPlatform.end();
}

bool AttributionStatus::isIAPUser() const {
  // The space and the capitals count: "Summer IAP" matches, "IAP Summer" does not.
  return RemoteConfig().GetBool(kFromIapAd) || campaignName.find(" IAP") != std::string::npos;
}

// Any campaign name is enough, so an install from "Summer IAP" answers yes to both queries.
bool AttributionStatus::isIAAUser() const { return RemoteConfig().GetBool(kFromIaaAd) || !campaignName.empty(); }

void AttributionStatus::printStatus() const {
  Log::Info("platform : {}, iaa: {}, iap: {}, offerwall: {}", platform, isIAAUser(), isIAPUser(), isOfferWallUser());
}

}  // namespace vx
