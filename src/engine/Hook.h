// A call from earlier code into later code, connected at start-up for the length of the run.
#pragma once

#include <functional>

#include "platform/RunLocal.h"

namespace vx {

template <class Signature>
class Hook;

/// Declare it `static inline`. While nothing is connected, a call does nothing and answers a default value.
template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  void Connect(std::function<Result(Args...)> target) { target_ = std::move(target); }
  bool IsConnected() { return static_cast<bool>(*target_); }
  Result operator()(Args... args) { return IsConnected() ? (*target_)(std::forward<Args>(args)...) : Result(); }

 private:
  RunLocal<std::function<Result(Args...)>> target_;
};

}  // namespace vx
