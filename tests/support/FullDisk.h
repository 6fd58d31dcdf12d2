// Makes writes fail the way they do on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vx {

class FullDisk {
 public:
  /// Runs `action` while this process can write nothing to any file, and returns its result.
  template <class Action>
  static auto During(Action action) {
    const FullDisk full;
    return action();
  }

 private:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit nothing{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handlerBefore_);
  }

  rlimit before_{};
  void (*handlerBefore_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace vx
