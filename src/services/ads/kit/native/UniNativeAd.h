// One of the kit's native adverts: texts that the game lays out itself, in areas that the kit watches for taps.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "platform/JavaObject.h"

namespace vx {

struct UniNativeAdBase {
  std::string AdvertiserName, Headline, LinkDescription, Body, CallToAction, SocialContext;
  std::string SponsoredTranslation, AdTranslation, PromotedTranslation;
  std::string AdChoicesImageURL, AdChoicesText, AdChoicesLinkURL;
};

class UniNativeAd : public UniNativeAdBase {
 public:
  /// Reads the texts of what `GetValidNativeAd` answered.
  explicit UniNativeAd(JavaObject advert);

  /// `area` is in screen pixels.
  void RegisterView(const char* role, Rect area) const;

 private:
  JavaObject advert_;
};

}  // namespace vx
