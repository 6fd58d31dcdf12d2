// The badge of a native advert that leads to its network's advert choices.
#pragma once

#include "engine/ui/Label.h"
#include "platform/Platform.h"
#include "services/ads/kit/native/UniNativeAd.h"

namespace vx {

class AdChoices : public Component {
 public:
  Ref<Label> text;

  void SetAd(const UniNativeAdBase& advert) {
    text->text = advert.AdChoicesText;
    link_ = advert.AdChoicesLinkURL;
  }
  void OnClick() {
    if (!link_.empty()) Platform::Get().openUrl(link_);
  }

 private:
  std::string link_;
};

}  // namespace vx
