// Something to do later on behalf of a component. It does nothing once that component is gone.
#pragma once

#include <functional>

#include "engine/MemberKey.h"
#include "engine/Ref.h"

namespace vx {

class Callback {
 public:
  Callback() = default;
  /// `{*this, &ShoppingPanel::OnClose}`
  template <class Owner, MemberFunction Member>
  Callback(Owner& owner, Member member) : owner_(owner), action_(std::bind_front(member, &owner)) {}
  Callback(const Referable& owner, std::function<void()> action) : owner_(owner), action_(std::move(action)) {}

  void operator()() const {
    if (owner_) action_();
  }

 private:
  Ref<const Referable> owner_;
  std::function<void()> action_;
};

}  // namespace vx
