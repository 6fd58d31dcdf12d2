// Starts the social network's kit and sends it the advert events and one level milestone.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/RunLocal.h"

namespace vx {

class FBEvent : public Component {
 public:
  /// `adType` is "rewarded" or "interstitial".
  static void Report_ADImpression(const std::string& adType);
  static void Report_ADClick(const std::string& adType);
  /// Takes every passed level, and reports the milestone once per install.
  static void Report_AchievedLevel(int level);

 private:
  void OnStarted() override;

  // The kit defines these names.
  static inline RunLocal<std::string> EVENT_NAME_AD_IMPRESSION;
  static inline RunLocal<std::string> EVENT_NAME_AD_CLICK;
  static inline RunLocal<std::string> EVENT_PARAM_AD_TYPE;
};

}  // namespace vx
