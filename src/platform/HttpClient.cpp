#include "platform/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace vx {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kBusyPollMs = 50;  // how soon the connection of an abandoned request is closed
constexpr int kIdlePollMs = 60'000;

}  // namespace

/// A transfer while it is in libcurl's hands.
class HttpClient::Download {
 public:
  Download(CURLM* multi, std::shared_ptr<Transfer> transfer) : multi_(multi), transfer_(std::move(transfer)) {
    curl_easy_setopt(easy_, CURLOPT_URL, transfer_->url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // To libcurl 0 means "never".
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(transfer_->timeoutSeconds * 1000)));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving a request up waits for its name look-up to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Download::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  ~Download() {
    if (!transfer_->done) Finish(CURLE_ABORTED_BY_CALLBACK);
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  static Download& Of(CURL* easy) {
    void* download = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &download);
    return *static_cast<Download*>(download);
  }

  bool IsOver() const { return transfer_->done || transfer_->abandoned; }

  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    auto& outcome = transfer_->outcome;
    outcome.status = static_cast<int>(status);
    if (tooLarge_) {
      outcome.error = "The answer is too large";
    } else if (code != CURLE_OK) {
      outcome.error = curl_easy_strerror(code);
    } else if (status / 100 != 2) {
      outcome.error = fmt::format("HTTP status {}", status);
    } else {
      outcome.body = std::move(received_);
    }
    transfer_->done = true;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& download = *static_cast<Download*>(self);
    download.tooLarge_ = download.received_.size() + count > kMaxBodyBytes;
    if (download.tooLarge_) return CURL_WRITEFUNC_ERROR;
    download.received_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  std::shared_ptr<Transfer> transfer_;
  std::string received_;
  bool tooLarge_ = false;
};

/// The thread that drives all downloads.
class HttpClient::Worker {
 public:
  Worker() : thread_(&Worker::Run, this) {}

  ~Worker() {
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    std::lock_guard lock(mutex_);
    added_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
  }

 private:
  static CURLM* NewMulti() {
    [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  std::vector<std::shared_ptr<Transfer>> TakeAdded() {
    std::lock_guard lock(mutex_);
    return std::exchange(added_, {});
  }

  void Run() {
    std::list<Download> downloads;
    while (true) {
      const bool lastRound = stopping_;  // read first, so that every transfer becomes a download and gets its answer
      for (auto& transfer : TakeAdded()) downloads.emplace_back(multi_, std::move(transfer));
      if (lastRound) return;

      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg == CURLMSG_DONE) Download::Of(message->easy_handle).Finish(message->data.result);
      }
      downloads.remove_if([](const Download& download) { return download.IsOver(); });
      curl_multi_poll(multi_, nullptr, 0, downloads.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
  }

  CURLM* multi_ = NewMulti();
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> added_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpRequest HttpClient::Get(const std::string& url, double timeoutSeconds) {
  auto transfer = std::make_shared<Transfer>();
  transfer->url = url;
  transfer->timeoutSeconds = timeoutSeconds;
  // libcurl would guess a scheme, and so take the first folder of "/a/b" for a host.
  if (url.find("://") == std::string::npos) {
    transfer->outcome.error = url.empty() ? "No address is set" : "The address has no scheme";
    transfer->done = true;
    return HttpRequest(transfer);
  }
  std::erase_if(transfers_, [](const auto& earlier) { return earlier.expired(); });
  transfers_.push_back(transfer);
  if (!worker_) worker_ = std::make_unique<Worker>();
  worker_->Add(transfer);
  return HttpRequest(transfer);
}

bool HttpClient::Busy() const {
  return std::ranges::any_of(transfers_, [](const auto& weak) {
    const auto transfer = weak.lock();
    return transfer && !transfer->done && !transfer->abandoned;
  });
}

}  // namespace vx
