#include "engine/motion/Routine.h"

namespace vx {

bool Routine::Resume(const bool& stopped) {
  promise_type& promise = handle_.promise();
  do {
    if (promise.inner.handle_) {
      if (stopped || !promise.inner.Resume(stopped) || stopped) return false;
      promise.inner = {};
    }
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
  } while (promise.inner.handle_);
  return handle_.done();
}

const Routine::promise_type& Routine::Waiting() const {
  const promise_type& promise = handle_.promise();
  return promise.inner.handle_ ? promise.inner.Waiting() : promise;
}

}  // namespace vx
