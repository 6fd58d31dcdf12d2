/*
 * Decides on a tap whether to enter the mode or to show a hint for a moment saying why not.
 */
#include "modes/ModeEntry.h"

#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr float kNoticeTime = 1;

}  // namespace

// Strictly greater: with an unlock level of 10, level 10 is still locked and 11 opens it.
bool ModeEntry::IsUnlocked() const { return GameData::level() > UnlockLevel(); }

std::string ModeEntry::TranslatedLockedNotice() const {
  return strings::Filled(LanguageService::GetStringByKey("UnlockAfterLevelX"), {std::to_string(UnlockLevel())});
}

void ModeEntry::OnClick() {
  if (IsUnlocked() && HasLevelLeft()) return Enter();
  // An unlocked mode gets here only when it has no level left.
  hintObject->SetText(IsUnlocked() ? FinishedNotice() : LockedNotice());
  hintObject->Show(kNoticeTime);
}

}  // namespace vx
