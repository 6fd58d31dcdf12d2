/*
 * Sets up the entrance to the emoji mode and answers the questions its base class asks: when it
 * unlocks, whether a level is left, and which notice to show.
 */
#include "modes/emoji/EmojiEntance.h"

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/language/LanguageService.h"
#include "core/state/GameData.h"
#include "engine/Resources.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

// Each name also ends the path of an icon under emojiIcon/, so a new language needs its own sprite
// there.
constexpr std::string_view kLanguages[]{"English", "German", "Spanish", "Portuguese"};

}  // namespace

void EmojiEntance::OnCreated() {
  single = this;
  // In another language the entrance is hidden and no icon is loaded, though single is already
  // set.
  if (!std::ranges::count(kLanguages, GameData::lang())) return object().SetActive(false);
  emojiIcon->sprite = Resources::Get().LoadSprite("emojiIcon/" + GameData::lang());
  emojiIcon->SetNativeSize();
}

int EmojiEntance::UnlockLevel() const { return UnlockLevelTest.GetEmojimodeLevel(); }

// With 50 levels, a stored 50 still counts as left and 51 does not.
bool EmojiEntance::HasLevelLeft() const { return GameData::emojilevel() <= GameData::GetEmojiCount(); }

void EmojiEntance::Enter() {
  AudioManager::PlaySound(AudioManager::playbtnclick);
  CutAnim::single->LoadScene_Emoji();
}

std::string EmojiEntance::LockedNotice() const { return TranslatedLockedNotice(); }

std::string EmojiEntance::FinishedNotice() const { return LanguageService::GetStringByKey("ComingSoon"); }

}  // namespace vx
