// A source of chance. A seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace vx {

class Random {
 public:
  explicit Random(std::uint32_t seed);
  ~Random();

  /// Uniform in [from, to); `from` when the range is empty.
  int Int(int from, int to);
  /// Uniform between the two bounds, in either order.
  float Float(float from, float to);

  template <class Range>
  void Shuffle(Range& range) {
    using std::swap;
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) swap(range[i], range[Int(0, i + 1)]);
  }

 private:
  struct Generator;  // keeps <random> out of nearly every file
  std::unique_ptr<Generator> generator_;
};

}  // namespace vx
