// A content server on loopback, whose files a test sets and changes.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <webp/encode.h>

#include <future>

#include "platform/Files.h"
#include "support/Listening.h"
#include "support/Play.h"

namespace vx {

// Requests are answered on the server's threads while the test runs on its own, so the mutex
// guards the files and the counts that both sides use.
class ContentServerTest : public testing::Test {
 protected:
  using Json = nlohmann::json;

  // Bodies that stand for a server's failures.
  static constexpr const char* kMissing = "(404)";
  // Holds the request open until the fixture is destroyed.
  static constexpr const char* kSilent = "(no answer)";
  static constexpr const char* kCutOff = "(cut off)";

  ContentServerTest() {
    server_.Get("/VextoraServer/(.*)",
                [this](const httplib::Request& request, auto& response) { Answer(request.matches[1], response); });
    listening_.emplace(server_);
  }
  // Frees the held requests before the members go. Otherwise stopping the server could wait for a
  // handler that is itself still waiting.
  ~ContentServerTest() override { testEnded_.set_value(); }

  void Serve(const std::string& path, std::string body) {
    const std::lock_guard lock(mutex_);
    files_[path] = std::move(body);
  }
  int Requests(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return requests_[path];
  }

  Play Online(Play game) const {
    const Json settings{{"content_server", fmt::format("http://127.0.0.1:{}", listening_->port)},
                        {"store_url", "https://store.example/app"}};
    return std::move(game).WithSettings(settings.dump());
  }
  /// Collects the addresses that the game opens from now on.
  void WatchBrowser(Play& game) {
    game.harness().game.platform.openUrl = [this](const std::string& url) { opened.push_back(url); };
  }

  /// One of a single colour, which is a few bytes at any size.
  static std::string Picture(int side = 8) {
    // Three bytes for each pixel, so a side of 8 takes 192 bytes before encoding.
    const std::vector<std::uint8_t> rgb(3 * side * side, 200);
    std::uint8_t* bytes = nullptr;
    const std::size_t size = WebPEncodeLosslessRGB(rgb.data(), side, side, 3 * side, &bytes);
    std::string webp(bytes, bytes + size);
    // The encoder allocated this buffer, so its own function has to release it, after the copy
    // above.
    WebPFree(bytes);
    return webp;
  }

  std::vector<std::string> opened;

 private:
  void Answer(const std::string& path, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Counted before the file is looked up, so failed requests count too.
    ++requests_[path];
    const std::string body = files_.contains(path) ? files_[path] : kMissing;
    // The body and the future are copied under the lock, which is then released. A silent answer
    // would otherwise block Serve and Requests for the rest of the test.
    const std::shared_future<void> ended = ended_;
    lock.unlock();
    if (body == kSilent) {
      ended.wait();
    } else if (body == kMissing) {
      response.status = 404;
    } else if (body == kCutOff) {
      // Promises 100 bytes, sends one and then reports failure, so the client sees a body that
      // breaks off.
      response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
        sink.write("{", 1);
        return false;
      });
    } else {
      response.set_content(body, "application/octet-stream");
    }
  }

  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> requests_;
  std::promise<void> testEnded_;
  std::shared_future<void> ended_ = testEnded_.get_future().share();
  httplib::Server server_;
  // Declared last and therefore destroyed first, while the server and the data its handler uses
  // still exist.
  std::optional<Listening> listening_;
};

}  // namespace vx
