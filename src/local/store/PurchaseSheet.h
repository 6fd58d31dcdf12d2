// The sheet on which the stand-in store asks whether to buy. It says that the purchase is only a test.
#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace vx {

class PurchaseSheet : public Component {
 public:
  using Answer = std::function<void(bool bought)>;

  /// For a product number of the catalogue.
  static Template For(int number, Answer answer);

  explicit PurchaseSheet(Answer answer) : answer_(std::move(answer)) {}

  void Buy() { Finish(true); }
  void Cancel() { Finish(false); }

 private:
  void Finish(bool bought);

  Answer answer_;
};

}  // namespace vx
