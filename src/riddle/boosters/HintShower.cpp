/*
 * Chooses one row of prices and copies it into the shared statics, from which Booster takes what
 * it charges; the labels are then written from the same values.
 */
#include "riddle/boosters/HintShower.h"

#include <span>

#include "analytics/PolicyManager.h"
#include "analytics/experiments/Experiments.h"

namespace vx {
namespace {

constexpr HintShower::Prices kByBucket[]{{15, 25, 50}, {20, 35, 70}, {30, 50, 100}, {35, 60, 120}};
constexpr HintShower::Prices kByPlan[]{{15, 35, 50}, {30, 70, 100}, {50, 100, 150}};
constexpr HintShower::Prices kOtherwise{15, 25, 50};

HintShower::Prices Row(std::span<const HintShower::Prices> table, int row) {
  // A row outside the table, such as a negative one, gets the fallback prices.
  return row >= 0 && row < std::ssize(table) ? table[row] : kOtherwise;
}

}  // namespace

HintShower::Prices HintShower::PricesFor(std::optional<int> bucket, int plan) {
  // Bucket 1 gives 20, 35 and 70. A bucket beyond its table gets the fallback, not the plan's row.
  return bucket ? Row(kByBucket, *bucket) : Row(kByPlan, plan);
}

void HintShower::OnCreated() {
  _instance = this;
  SetPrice();
}

void HintShower::SetPrice() {
  const auto bucket = CostTest.HasCostTestID() ? std::optional(CostTest.CostTestID()) : std::nullopt;
  const Prices prices = PricesFor(bucket, PolicyManager::itempricePlanID);
  price1 = prices.reveal;
  price2 = prices.remove;
  price3 = prices.skip;
  ResetText();
}

void HintShower::ResetText() {
  t1->text = std::to_string(*price1);
  t2->text = std::to_string(*price2);
  // Tip and skip share one price.
  t3->text = t4->text = std::to_string(*price3);
}

}  // namespace vx
