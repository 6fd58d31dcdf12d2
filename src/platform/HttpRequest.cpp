#include "platform/HttpRequest.h"

namespace vx {

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  HttpRequest replaced(std::move(other));
  transfer_.swap(replaced.transfer_);
  return *this;
}

HttpRequest::~HttpRequest() {
  if (transfer_) transfer_->abandoned = true;
}

const HttpRequest::Outcome& HttpRequest::Result() const {
  static const Outcome kNothingYet;
  return IsDone() ? transfer_->outcome : kNothingYet;
}

}  // namespace vx
