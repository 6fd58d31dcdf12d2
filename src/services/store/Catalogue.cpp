/*
 * Formats catalogue prices and looks up product numbers by id.
 */
#include "services/store/Catalogue.h"

#include <fmt/core.h>

#include <algorithm>

namespace vx {

std::string CatalogueEntry::PriceText() const { return fmt::format("${:.2f}", price); }

// The result is the list index: the last id gives 3, which kRemoveAdverts must equal.
int ProductNumberOf(std::string_view id) {
  const auto found = std::ranges::find(ComsumableProductList, id, &CatalogueEntry::id);
  return found == ComsumableProductList.end() ? -1 : static_cast<int>(found - ComsumableProductList.begin());
}

}  // namespace vx
