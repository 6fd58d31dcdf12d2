// Fetches web addresses on a thread of its own, so that no look-up, handshake or download holds up a frame.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/HttpRequest.h"

namespace vx {

/// For the game thread only.
class HttpClient {
 public:
  static constexpr double kDefaultTimeout = 60;
  static constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

  HttpClient();
  /// Requests that are still under way fail.
  ~HttpClient();

  /// Starts a GET of an http or https address. The time-out is in real seconds, even under a simulated clock.
  /// An empty address makes no request: the result is done at once, with an error.
  [[nodiscard]] HttpRequest Get(const std::string& url, double timeoutSeconds = kDefaultTimeout);
  /// Whether a request that somebody still holds is under way.
  bool Busy() const;

 private:
  using Transfer = HttpRequest::Transfer;
  class Download;
  class Worker;

  std::vector<std::weak_ptr<Transfer>> transfers_;
  std::unique_ptr<Worker> worker_;  // started by the first request
};

}  // namespace vx
