// Fetches the advert that may be shown as the loading scene ends.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/ads/kit/GoogleOpenAds.h"

namespace vx {

class OpenAdManager : public Component {
 public:
  static inline Ref<OpenAdManager> single;

  void FetchAD() { openAds->fetchAd(); }
  /// Spares new players and those who removed adverts.
  void ShowAd();
  /// Asks the kit, and sets `finished` when it says yes.
  void isAdAvailable();

  /// An advert has loaded in this run.
  bool finished = false;

 private:
  void OnCreated() override;
  void OnStarted() override;

  std::optional<GoogleOpenAds> openAds;
};

}  // namespace vx
