#include "scenes/home/HomeTestPanel.h"

#include "core/state/MPlayerPrefs.h"
#include "scenes/debug/TestPanel.h"
#include "scenes/overlays/Toasts.h"
#include "shell/legacy/UIAnim.h"
#include "shell/toast/UnlockToast.h"

namespace vx {
namespace {

void ShowUnlockToast() {
  UnlockToast& toast = *UnlockToast::single;
  toast.SetEmoji();
  MPlayerPrefs::DeleteKey(toast.AnnouncedKey());
  toast.Push(UnlockToast::kUsualLife);
}

/// A button for each screen that no game logic opens.
void AddScreens(TestPanel& panel, const LegacyNotices& notices) {
  panel.Section("Screens");
  panel.Action("NoConnect", "No connection",
               [notices] { UIAnim::_instance->StartRoutine(UIAnim::PanelIn(notices.noConnect, notices.mask)); });
  panel.Action("QuizFinish", "Quiz finished", [notices] { notices.quizFinish->SetActive(true); });
  panel.Action("UnlockToast", "Unlock toast", ShowUnlockToast);
}

}  // namespace

void BuildHomeTestPanel(const Home& home, const LegacyNotices& notices) {
  BuildUnlockToast(home.shell.overlay);
  TestPanel panel(home.shell.overlay, home.theme);
  home.GrowIn(panel.Opener(home.shell.content));
  AddScreens(panel, notices);
  panel.OverlaySwitches();
  panel.Experiments();
}

}  // namespace vx
