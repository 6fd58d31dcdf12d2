/*
 * Draws random unlocked slots from ValueParent's list and hands each slot its mark, which then
 * lives in the slot's `bonusKey`. `InitBonus` needs the slots to exist and the hyphens to be
 * locked already.
 */
#include "riddle/board/TapBonusController.h"

#include <algorithm>

#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "platform/Platform.h"
#include "riddle/board/ValueParent.h"

namespace vx {
namespace {

constexpr int kRiddlesPerBonus = 6;

// Up to 4 slots give one mark, 5 to 8 give two, and 9 or more give three.
std::size_t MarksFor(int slots) { return slots < 5 ? 1 : slots < 9 ? 2 : 3; }

}  // namespace

bool TapBonusController::IsDue() {
  const int passed = GameCommon::totalRiddlesPass();
  return passed > 0 && passed % kRiddlesPerBonus == 0 && GameData::playingLevel() == GameData::level();
}

void TapBonusController::InitBonus(int valueLength) {
  count = valueLength;
  std::vector<bool> marks(count);
  for (const int slot : GetPos()) marks[slot] = true;
  SetMarks(marks);
}

std::vector<int> TapBonusController::GetPos() const {
  std::vector<int> open;
  for (const auto& slot : ValueParent::single->valueList) {
    if (!slot->isHint) open.push_back(slot->valuenum);
  }
  Platform::Get().random.Shuffle(open);
  // With fewer open slots than marks, all the open ones are taken.
  open.resize(std::min(open.size(), MarksFor(count)));
  return open;
}

std::vector<bool> TapBonusController::bonusIndex() const {
  std::vector<bool> marks;
  for (const auto& slot : ValueParent::single->valueList) marks.push_back(slot->bonusKey);
  return marks;
}

// Slots are matched by number, so `marks` needs an entry for each of them.
void TapBonusController::SetMarks(const std::vector<bool>& marks) {
  for (const auto& slot : ValueParent::single->valueList) slot->SetBonusState(marks.at(slot->valuenum));
}

}  // namespace vx
