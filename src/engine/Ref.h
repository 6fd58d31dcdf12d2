// Weak handles: a Ref reads as empty once its target is gone, so nothing dangles.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace vx {

/// Base of whatever a Ref may point to.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() { Expire(); }
  /// Empties all handles ahead of the destructor.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& handle);

/// Using an empty handle throws; the stage logs that as a bug and goes on with the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), alive_(target ? static_cast<const Referable*>(target)->alive_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(std::nullptr_t) {}
  template <class U>
  requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowEmptyRef(typeid(Ref));
    return *target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace vx
