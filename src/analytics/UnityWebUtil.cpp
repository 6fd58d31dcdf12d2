/*
 * Polls a web request once per frame until it is done or its time is up, then answers through the
 * callback.
 */
#include "analytics/UnityWebUtil.h"

#include "engine/scene/Stage.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"

namespace vx {

Routine UnityWebUtil::DoServerRequest(std::string url, Callback callback, float timeout) {
  const HttpRequest request = Platform::Get().http().Get(url);
  for (float elapsed = 0; !request.IsDone(); elapsed += Stage::Get().frameTime()) {
    if (elapsed > timeout) {
      // Leaving right after this call keeps the callback below from running a second time.
      callback(false, request);
      co_return;
    }
    co_await NextFrame();
  }
  callback(request.Succeeded(), request);
}

}  // namespace vx
