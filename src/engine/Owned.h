// A unique pointer to an object of a C library, released by that library's own function.
#pragma once

#include <memory>

namespace vx {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace vx
