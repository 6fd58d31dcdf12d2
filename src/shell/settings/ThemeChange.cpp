/*
 * Offers the other theme once: Open shows the popup unless its key is already stored, and
 * accepting applies targetTheme and reloads through CutAnim.
 */
#include "shell/settings/ThemeChange.h"

#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"
#include "shell/UITheme.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr const char* kShownKey = "HasShowTheme";

}  // namespace

bool ThemeChange::HasShown() { return MPlayerPrefs::GetBool(kShownKey); }

void ThemeChange::MarkShown() { MPlayerPrefs::SetBool(kShownKey, true); }

void ThemeChange::Open() {
  if (MPlayerPrefs::HasKey(kShownKey)) return;
  PanelManager::single->OpenThemeChange();
  MarkShown();
}

void ThemeChange::Close() {
  PanelManager::single->CloseThemeChange();
  MarkShown();
}

void ThemeChange::OnClickOK() {
  UITheme::SetUItheme(targetTheme);
  UITheme::Report_ChangeUI(targetTheme);
  Log::Info("{}", UITheme::themeID());
  Reload();
}

void ThemeChange::Reload() {
  CutAnim& loader = *CutAnim::single;
  // LoadPic reads the theme that has just been set, so it runs before the load, or the cover would
  // close in the old look.
  loader.LoadPic();
  // The riddle scene reloads as itself in either theme; from anywhere else the player lands in the
  // home scene.
  if (IsInScene(kRiddleScene)) {
    loader.LoadScene_Game();
  } else {
    loader.LoadScene_Start();
  }
}

}  // namespace vx
