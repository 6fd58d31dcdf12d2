/*
 * Shows a help's stock, with the badge above 0 and the offer at 0.
 */
#include "modes/trivia/QuizItemButton.h"

namespace vx {

void QuizItemButton::SetPrice() {
  const int stock = StockOf(item);
  nums->text = std::to_string(stock);
  corn->SetActive(stock > 0);
  offer->SetActive(stock == 0);
}

}  // namespace vx
