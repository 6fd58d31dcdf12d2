// A web request with a time limit, as a routine.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/motion/Routine.h"
#include "platform/HttpRequest.h"

namespace vx {

class UnityWebUtil {
 public:
  /// The request, with its body or its error, is released when the callback returns.
  using Callback = std::function<void(bool success, const HttpRequest& request)>;

  static constexpr float kDefaultTimeout = 4;

  /// GETs the address and calls back once: with true only if it ended without an error within `timeout` seconds of
  /// game time. An empty address makes no request and fails at once.
  static Routine DoServerRequest(std::string url, Callback callback, float timeout = kDefaultTimeout);
};

/// The names under which the cross-promotion knows the same routine.
namespace PushUtil {

using vx::UnityWebUtil;

struct UnityWebRequestUtil {
  static Routine DoHttpRequest(std::string url, UnityWebUtil::Callback callback) {
    return UnityWebUtil::DoServerRequest(std::move(url), std::move(callback));
  }
};

}  // namespace PushUtil

}  // namespace vx
