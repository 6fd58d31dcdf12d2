// A list of listeners. Each subscription belongs to an owner and ends with it, so nobody has to leave in time.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/MemberKey.h"
#include "engine/Ref.h"
#include "platform/Guarded.h"

namespace vx {

template <class... Args>
class Event {
 public:
  /// Joining twice with the same member function joins once.
  template <class Owner, MemberFunction Member>
  void Join(Owner& owner, Member member) {
    Leave(owner, member);
    Add(owner, member, std::bind_front(member, &owner));
  }
  void Join(const Referable& owner, std::function<void(Args...)> listener) { Add(owner, {}, std::move(listener)); }

  void Leave(const Referable& owner) {
    Drop([&](const Subscription& each) { return each.owner.Get() == &owner; });
  }
  void Leave(const Referable& owner, MemberKey member) {
    Drop([&](const Subscription& each) { return each.owner.Get() == &owner && each.member == member; });
  }

  bool HasListeners() const {
    return std::ranges::any_of(subscriptions_, [](const auto& each) { return static_cast<bool>(each->owner); });
  }

  /// Calls the listeners in the order in which they joined. One that joins meanwhile waits for the next time, one
  /// that leaves meanwhile is skipped, and one that fails does not stop the others.
  void Raise(Args... args) const {
    for (const auto& each : std::vector(subscriptions_)) {
      if (each->owner) Guarded([&] { each->listener(args...); });
    }
  }

 private:
  struct Subscription {
    Ref<const Referable> owner;
    MemberKey member;
    std::function<void(Args...)> listener;
  };

  void Add(const Referable& owner, MemberKey member, std::function<void(Args...)> listener) {
    Drop([](const Subscription& each) { return !each.owner; });
    subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, member, std::move(listener)}));
  }

  template <class Test>
  void Drop(Test test) {
    for (const auto& each : subscriptions_) {
      if (test(*each)) each->owner = nullptr;
    }
    std::erase_if(subscriptions_, [](const auto& each) { return !each->owner; });
  }

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace vx
