// The button of a help that shows its stock, or else how to get more. It acts when pressed, not on release.
#pragma once

#include "engine/ui/Label.h"
#include "modes/trivia/QuizItem.h"

namespace vx {

class QuizItemButton : public Component {
 public:
  explicit QuizItemButton(QuizItem item) : item(item) {}

  const QuizItem item;
  Ref<Object> corn;  ///< the badge of the stock
  Ref<Label> nums;
  Ref<Object> offer;  ///< in its place without a stock: the price tag or the advert symbol

  /// Shows the stock as it is now.
  void SetPrice();
  virtual void OnClick() = 0;

 private:
  void OnShown() override { SetPrice(); }
  void OnPointerDown() override { OnClick(); }
};

/// Gives a named button its `single` and the class-wide operations on its stock.
template <class Self, QuizItem kItem, class Base = QuizItemButton>
class ButtonOfStock : public Base {
 public:
  static constexpr QuizItem kStock = kItem;
  static inline Ref<Self> single;

  ButtonOfStock() : Base(kItem) {}

  static int itemNums() { return StockOf(kItem); }
  static void SetItemCount(int count) { SetStock(kItem, count); }
  static void AddItemCount(int count) { AddStock(kItem, count); }
  static int price() { return PriceOf(kItem); }

 private:
  void OnAttached() override { single = static_cast<Self*>(this); }
};

}  // namespace vx
