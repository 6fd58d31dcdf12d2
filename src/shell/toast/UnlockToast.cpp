/*
 * Announces an unlocked mode in a toast whose tap loads that mode's scene. A Set method chooses
 * the mode and its content through Select, then Push slides the toast in unless that mode's
 * preference exists. The object stays inactive until the slide really starts, which is also when
 * its life begins.
 */
#include "shell/toast/UnlockToast.h"

#include "core/language/LanguageService.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/ui/Label.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

void Announce(Object& content, const std::string& modeKey) {
  Ref<Label>(content.GetInChildren<Label>())->text =
      strings::Filled(LanguageService::GetStringByKey("Toast_UNLOCK"), {LanguageService::GetStringByKey(modeKey)});
}

}  // namespace

void UnlockToast::OnCreated() {
  single = this;
  Log::Info("{}", bg->object().size.y);
  Announce(*emojimode, "Buttom_EmojiMode");
  Announce(*dailymode, "DailyChallenge");
  Announce(*dailyQuizmode_test, "DailyQuiz");
  object().SetActive(false);
}

void UnlockToast::Select(const char* modeName, const Ref<Object>& content) {
  mode = modeName;
  Log::Info("Mode : {}", mode);
  // Compares objects, not names, because the daily challenge and the daily quiz share the name
  // "Daily". They therefore share one preference too, and announcing either silences the other.
  for (const auto& each : {emojimode, pictureMode, dailymode, triviaMode, phraseMode, dailyQuizmode_test}) {
    each->SetActive(each == content);
  }
}

void UnlockToast::Push(float life) {
  // The key is built from mode, so a Set method must come first; after SetEmoji it is
  // "unlockremind_Emoji".
  if (MPlayerPrefs::HasKey(AnnouncedKey())) return;
  Log::Info("Push Remind");
  // Stored only as it appears, so that a toast lost to a scene change while it waits comes again.
  SlideIn(isMissionToastShown()).OnStart([this, life] {
    StartLife(life);
    object().SetActive(true);
    MPlayerPrefs::SetBool(AnnouncedKey(), true);
  });
}

void UnlockToast::OnClickEmoji() { CutAnim::single->LoadScene_Emoji(); }

void UnlockToast::OnClickPicture() { CutAnim::single->LoadScene_Picture(); }

void UnlockToast::OnClickDaily() { CutAnim::single->LoadScene_DailyTrivia(); }

void UnlockToast::OnClickTrivia() { CutAnim::single->LoadScene_TriviaMode(); }

void UnlockToast::OnClickPhrase() { CutAnim::single->LoadScene_Phrase(); }

}  // namespace vx
