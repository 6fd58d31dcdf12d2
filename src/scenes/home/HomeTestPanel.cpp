/*
 * Fills a panel with buttons that open screens by hand, and builds the unlock toast and the lucky
 * wheel for them. It runs at the end of BuildHomeScene, so its opener joins the intro after the
 * scene's own buttons.
 */
#include "scenes/home/HomeTestPanel.h"

#include "core/state/MPlayerPrefs.h"
#include "modes/picture/TicketPanel.h"
#include "scenes/daily/DailyEntries.h"
#include "scenes/debug/TestPanel.h"
#include "scenes/debug/WidgetSheet.h"
#include "scenes/engagement/SignInPanels.h"
#include "scenes/engagement/Wheels.h"
#include "scenes/overlays/Toasts.h"
#include "shell/legacy/UIAnim.h"
#include "shell/toast/UnlockToast.h"

namespace vx {
namespace {

// Deletes the stored key before the push, so that each press starts without the record of an
// earlier one.
void ShowUnlockToast() {
  UnlockToast& toast = *UnlockToast::single;
  toast.SetEmoji();
  MPlayerPrefs::DeleteKey(toast.AnnouncedKey());
  toast.Push(UnlockToast::kUsualLife);
}

/// A button for each screen that no game logic opens.
void AddScreens(TestPanel& panel, const LegacyNotices& notices) {
  // The handlers copy `notices`, since it refers to a local of BuildHomeScene that is gone by the
  // time a button is pressed.
  panel.Section("Screens");
  panel.Action("NoConnect", "No connection",
               [notices] { UIAnim::_instance->StartRoutine(UIAnim::PanelIn(notices.noConnect, notices.mask)); });
  panel.Action("QuizFinish", "Quiz finished", [notices] { notices.quizFinish->SetActive(true); });
  panel.Action("TicketPanel", "Picture ticket", [] { TicketPanel::single->OpenPanel(); });
  panel.Action("UnlockToast", "Unlock toast", ShowUnlockToast);
}

void AddLuckyWheel(TestPanel& panel, const Home& home) {
  const ui::Node button =
      BuildLuckyWheel(home.shell, home.theme).AtTop(ui::Screen().max.x - 270, ui::kTopBarDown + 150);
  panel.Action("LuckyWheel", "Wheel (level 10+)", [button] { button->SetActive(true); });
}

}  // namespace

void BuildHomeTestPanel(const Home& home, const LegacyNotices& notices) {
  BuildUnlockToast(home.shell.overlay);
  TestPanel panel(home.shell.overlay, home.theme);
  home.GrowIn(panel.Opener(home.shell.content));
  AddScreens(panel, notices);
  AddWidgetSheet(panel, home.shell.overlay, home.theme);
  AddLuckyWheel(panel, home);
  AddNewerChallengeButton(panel, home);
  AddSignInScreens(panel, home.shell, home.theme);
  panel.OverlaySwitches();
  panel.Experiments();
}

}  // namespace vx
