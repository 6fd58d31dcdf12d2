// One web request, under way or done. Destroying it gives the request up.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace vx {

class HttpRequest {
 public:
  HttpRequest(HttpRequest&&) = default;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  ~HttpRequest();

  const std::string& Url() const { return transfer_->url; }
  bool IsDone() const { return transfer_->done; }
  /// Done, and without an error.
  bool Succeeded() const { return IsDone() && Error().empty(); }

  /// Why it failed: no connection, the time-out, a status that is not 2xx, or a body that is cut off or too large.
  /// Empty while it is under way.
  const std::string& Error() const { return Result().error; }
  /// The HTTP status; 0 while it is under way, and when no server answered.
  int Status() const { return Result().status; }
  /// Empty unless it succeeded.
  const std::string& Body() const { return Result().body; }

 private:
  friend class HttpClient;

  struct Outcome {
    int status = 0;
    std::string error;
    std::string body;
  };

  /// Shared with the client's thread, which alone touches `outcome` until it sets `done`.
  struct Transfer {
    std::string url;
    double timeoutSeconds = 0;
    Outcome outcome;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
  };

  explicit HttpRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
  const Outcome& Result() const;

  std::shared_ptr<Transfer> transfer_;
};

}  // namespace vx
