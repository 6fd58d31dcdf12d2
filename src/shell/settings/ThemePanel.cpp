/*
 * Lets the player mark a theme and applies it only on OK, which switches, reloads the home scene
 * and reports; an unchanged choice just closes the panel.
 */
#include "shell/settings/ThemePanel.h"

#include "shell/UITheme.h"
#include "shell/popups/PanelManager.h"
#include "shell/settings/ThemeChoseBtn.h"
#include "shell/transition/CutAnim.h"

namespace vx {

void ThemePanel::OnShown() { SetChoseID(UITheme::themeID()); }

void ThemePanel::SetChoseID(int id) {
  chosethemeID = id;
  // Goes over all the buttons, so the old tick goes as the new one comes.
  for (const auto& button : themeChoseBtns) button->SetMark(button->themeID == id);
}

void ThemePanel::OnClickOk() {
  if (chosethemeID == UITheme::themeID()) return ClosePanel();
  SetTheme(chosethemeID);
  UITheme::Report_ChangeUI(chosethemeID);
}

void ThemePanel::SetTheme(int id) {
  UITheme::SetUItheme(id);
  ReloadStartScene();
}

void ThemePanel::ReloadStartScene() {
  // SetUItheme must have run by now, because LoadPic picks its pictures by the current theme.
  CutAnim::single->LoadPic();
  CutAnim::single->LoadScene_Start();
}

// A second tap while it shrinks must not close the settings under it as well.
void ThemePanel::ClosePanel() {
  if (PanelManager::single->IsOpen(rules.id)) PanelManager::single->CloseActivePanel();
}

}  // namespace vx
