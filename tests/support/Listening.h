// Runs a server on a free loopback port while it lives.
#pragma once

#include <httplib.h>

#include <thread>

namespace vx {

class Listening {
 public:
  explicit Listening(httplib::Server& server) : port(server.bind_to_any_port("127.0.0.1")), server_(server) {
    thread_ = std::jthread([this] { server_.set_keep_alive_max_count(1).listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Listening() { server_.stop(); }

  const int port;

 private:
  httplib::Server& server_;
  std::jthread thread_;
};

}  // namespace vx
