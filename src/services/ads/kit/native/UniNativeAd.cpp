#include "services/ads/kit/native/UniNativeAd.h"

#include "services/ads/kit/UiThreadCalls.h"

namespace vx {

UniNativeAd::UniNativeAd(JavaObject advert) : advert_(std::move(advert)) {
  AdvertiserName = advert_.Call<std::string>("getAdvertiserName");
  Headline = advert_.Call<std::string>("getHeadline");
  LinkDescription = advert_.Call<std::string>("getLinkDescription");
  Body = advert_.Call<std::string>("getBody");
  CallToAction = advert_.Call<std::string>("getCallToAction");
  SocialContext = advert_.Call<std::string>("getSocialContext");
  SponsoredTranslation = advert_.Call<std::string>("getSponsoredTranslation");
  AdTranslation = advert_.Call<std::string>("getAdTranslation");
  PromotedTranslation = advert_.Call<std::string>("getPromotedTranslation");
  AdChoicesImageURL = advert_.Call<std::string>("getAdChoicesImageURL");
  AdChoicesText = advert_.Call<std::string>("getAdChoicesText");
  AdChoicesLinkURL = advert_.Call<std::string>("getAdChoicesLinkURL");
}

void UniNativeAd::RegisterView(const char* role, Rect area) const {
  ui_thread::Post([advert = advert_, role, area] {
    advert.Call("registerView", role, area.min.x, area.min.y, area.max.x, area.max.y);
  });
}

}  // namespace vx
