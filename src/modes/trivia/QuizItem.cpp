/*
 * Keeps the stock of each quiz help in the player preferences under a key of its own, clamped at 0
 * both on reading and on writing.
 */
#include "modes/trivia/QuizItem.h"

#include <algorithm>

#include "core/state/MPlayerPrefs.h"

namespace vx {
namespace {

struct Terms {
  const char* key;
  int firstStock;
  int price;
};
// Indexed by the enum's value, so the rows must stay in the order of QuizItem.
constexpr Terms kTerms[]{{"DailyDeleteNumbers", 3, 15},
                         {"DailyResetNumbers", 5, 25},
                         {"DailyRightNumbers", 1, 35},
                         {"TriviaRightNumbers", 3, 35}};

const Terms& TermsOf(QuizItem item) { return kTerms[static_cast<int>(item)]; }

}  // namespace

int StockOf(QuizItem item) {
  return std::max(0, MPlayerPrefs::GetOrCreateInt(TermsOf(item).key, TermsOf(item).firstStock));
}

void SetStock(QuizItem item, int count) { MPlayerPrefs::SetInt(TermsOf(item).key, std::max(0, count)); }

// A negative count spends: 3 in stock and -1 give 2, while 1 and -2 end at 0.
void AddStock(QuizItem item, int count) { SetStock(item, MPlayerPrefs::SaturatedSum(StockOf(item), count)); }

int PriceOf(QuizItem item) { return TermsOf(item).price; }

}  // namespace vx
