/*
 * Creates the Java app-open advert once and sends the later calls to the UI thread, each task with
 * its own copy of the handle. Fetching expects no answer, while the two questions share Poll.
 */
#include "services/ads/kit/GoogleOpenAds.h"

#include "platform/JavaBridge.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace vx {

GoogleOpenAds::GoogleOpenAds() {
  Platform& platform = Platform::Get();
  googleOpenAds = platform.java().New("com.utility.ad.google.GoogleOpenAds", platform.java().CurrentActivity(),
                                      platform.settings().GetString("adverts.units.app_open"), listener.java());
}

void GoogleOpenAds::fetchAd() const {
  ui_thread::Post([advert = googleOpenAds] { advert.Call("fetchAd"); });
}

// Only the pointer to the method name is kept, so it must outlive the task, as string literals do.
Routine GoogleOpenAds::Poll(const char* method, ui_thread::Answer answer) const {
  return ui_thread::Poll([advert = googleOpenAds, method] { return advert.Call<bool>(method); }, std::move(answer));
}

}  // namespace vx
