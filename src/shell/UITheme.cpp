/*
 * Keeps the number of the chosen look in the preferences and reports changes by new players.
 */
#include "shell/UITheme.h"

#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"

namespace vx {
namespace {

constexpr char kThemeKey[] = "ThemeType";
/// Where a retired experiment kept the theme.
constexpr char kExperimentKey[] = "UIThemeTestID";
constexpr float kFirstReportedVersion = 3.3f;

}  // namespace

int UITheme::themeID() {
  if (MPlayerPrefs::HasKey(kExperimentKey)) {
    // The old value moves over once. If its key stayed, each call would overwrite whatever the
    // player has chosen since.
    SetUItheme(MPlayerPrefs::GetInt(kExperimentKey));
    MPlayerPrefs::DeleteKey(kExperimentKey);
  }
  return MPlayerPrefs::GetInt(kThemeKey);
}

void UITheme::SetUItheme(int id) { MPlayerPrefs::SetInt(kThemeKey, id); }

void UITheme::Report_ChangeUI(int id) {
  if (GameData::isNewPlayer() && GameData::StartVersion() >= kFirstReportedVersion) FlurryMsg::Report("UI", "type", id);
}

}  // namespace vx
