/*
 * Sets the button's text from the language table when the button is shown, while SetPlayBtn and
 * the report go by the group stored under "PlayBtnType".
 */
#include "analytics/experiments/PlaybtnTest.h"

#include <fmt/core.h>

#include "analytics/reporters/FlurryMsg.h"
#include "core/language/multiLangConst.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"

namespace vx {
namespace {

enum { kPlayWord, kLevelNumber };

int StoredGroup() { return MPlayerPrefs::GetInt("PlayBtnType"); }

// A key with no entry in the current language is shown as it is, so the button never goes blank
// for lack of a translation.
std::string Word(const char* key) { return multiLangConst::GetValue(GameData::lang(), key).value_or(key); }

}  // namespace

void PlaybtnTest::OnShown() {
  // A language without the built-in word keeps the one that the scene gave.
  playbtnText->text = multiLangConst::GetValue(GameData::lang(), "Play").value_or(playbtnText->text);
}

void PlaybtnTest::SetPlayBtn() {
  if (StoredGroup() == kPlayWord) playbtnText->text = Word("Play");
  // At level 12 an English label reads "Level 12". A stored group other than these two leaves the
  // text alone.
  if (StoredGroup() == kLevelNumber) playbtnText->text = fmt::format("{} {}", Word("Level"), GameData::level());
}

void PlaybtnTest::Report_PlaybtnTest() {
  if (GameData::lang() == "English") FlurryMsg::Report("Test", "Start_Button", StoredGroup());
}

}  // namespace vx
