#include "modes/ModeEntry.h"

#include "core/state/GameData.h"

namespace vx {
namespace {

constexpr float kNoticeTime = 1;

}  // namespace

bool ModeEntry::IsUnlocked() const { return GameData::level() > UnlockLevel(); }

void ModeEntry::OnClick() {
  if (IsUnlocked() && HasLevelLeft()) return Enter();
  hintObject->SetText(IsUnlocked() ? FinishedNotice() : LockedNotice());
  hintObject->Show(kNoticeTime);
}

}  // namespace vx
