// Where this install came from, worked out anew in every run. Players from an offer wall meet fewer advert gates.
#pragma once

#include <functional>
#include <string>

#include "engine/motion/Actor.h"

namespace vx {

class AttributionStatus final : public Actor {
 public:
  /// Until the services have answered, the install counts as organic.
  void intitializeAsync();
  /// `callback` runs once the remote flags are in force.
  void UpdateAttributioDataAsync(std::function<void()> callback);

  bool isOfferWallUser() const;
  /// Won by a campaign that aims at in-app purchases (IAP), or at in-app adverts (IAA).
  bool isIAPUser() const;
  bool isIAAUser() const;
  const std::string& getPlatform() const { return platform; }
  void printStatus() const;

 private:
  static constexpr const char* organicName = "Organic";
  static constexpr const char* googleadsName = "Google Ads";

  /// Wraps `handler` for a service that calls back on any thread, perhaps after this record is gone.
  template <class Handler>
  auto OnGameThread(Handler handler);
  Routine AwaitAttribution();
  void FetchRemoteFlags();

  std::string platform = organicName;
  std::string campaignName;
  bool attributionFlag = false;
  std::function<void()> updateCallback;
};

}  // namespace vx
