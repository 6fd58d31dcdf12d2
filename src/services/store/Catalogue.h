// What the game sells. An entry's place in the list is its product number.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vx {

struct CatalogueEntry {
  const char* id;
  float price;  ///< in dollars
  int coins;
  const char* analyticsItem;

  bool RemovesAdverts() const { return coins == 0; }
  /// "$4.99"
  std::string PriceText() const;
};

/// The store consumes the removal of adverts too; it lasts through its preference key.
inline constexpr std::array<CatalogueEntry, 4> ComsumableProductList{{
    {"vextora.quiz.game.t1", 0.99f, 100, "1"},
    {"vextora.quiz.game.t5", 4.99f, 600, "5"},
    {"vextora.quiz.game.t10", 9.99f, 1500, "10"},
    {"vextora.quiz.game.removeads", 2.99f, 0, "adsfree"},
}};
inline constexpr int kCoinPacks = 3;
inline constexpr int kRemoveAdverts = 3;

/// -1 for an id that is not in the list.
int ProductNumberOf(std::string_view id);

}  // namespace vx
