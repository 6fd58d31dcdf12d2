// The kit's app-open advert.
#pragma once

#include "services/ads/kit/AdListeners.h"
#include "services/ads/kit/UiThreadCalls.h"

namespace vx {

class GoogleOpenAds {
 public:
  // Needs a current activity and the advert unit from the settings, since both go into the Java
  // object here.
  GoogleOpenAds();

  void fetchAd() const;
  Routine showAdIfAvailable(ui_thread::Answer answer) const { return Poll("showAdIfAvailable", std::move(answer)); }
  Routine isAdAvailable(ui_thread::Answer answer) const { return Poll("isAdAvailable", std::move(answer)); }

  // Given to the Java advert when that is made; join its events before calling fetchAd to miss
  // none.
  InterstitialAdListener listener;

 private:
  Routine Poll(const char* method, ui_thread::Answer answer) const;

  JavaObject googleOpenAds;
};

}  // namespace vx
