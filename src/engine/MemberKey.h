// The identity of a member function, by which a routine, a delayed call or a subscription is found again.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace vx {

template <class T>
concept MemberFunction = std::is_member_function_pointer_v<T>;

class MemberKey {
 public:
  MemberKey() = default;
  template <MemberFunction Member>
  MemberKey(Member member) {
    static_assert(sizeof(member) == sizeof(bytes_));
    std::memcpy(bytes_.data(), &member, sizeof(member));
  }

  bool operator==(const MemberKey&) const = default;

 private:
  std::array<std::byte, sizeof(void (MemberKey::*)())> bytes_{};
};

}  // namespace vx
