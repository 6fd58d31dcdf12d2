// Fixes the prices of the boosters for its scene, and shows them on the buttons.
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "platform/RunLocal.h"

namespace vx {

class HintShower : public Component {
 public:
  struct Prices {
    int reveal;
    int remove;
    int skip;
    bool operator==(const Prices&) const = default;
  };

  static inline Ref<HintShower> _instance;
  static inline RunLocal<int> price1{15};  ///< reveal a letter
  static inline RunLocal<int> price2{35};  ///< remove useless letters
  static inline RunLocal<int> price3{50};  ///< tip and skip

  // The prices on the reveal, remove, tip and skip buttons.
  Ref<Label> t1;
  Ref<Label> t2;
  Ref<Label> t3;
  Ref<Label> t4;

  /// A stored price bucket goes before the country's plan.
  static Prices PricesFor(std::optional<int> bucket, int plan);
  void SetPrice();
  void ResetText();

 private:
  void OnCreated() override;
};

}  // namespace vx
