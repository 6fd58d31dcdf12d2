/*
 * Adds the daily challenge's two buttons and its calendar to the home scene, and on request a
 * green twin of the first button for testers. The twin's setup looks up "ChallengeBtn" by name
 * among the modes, so BuildDailyEntries has to run first.
 */
#include "scenes/daily/DailyEntries.h"

#include "modes/daily/entry/ChallengeBtn.h"
#include "modes/daily/entry/DailyChallengeBtn_Test.h"
#include "modes/daily/entry/challengebtnSetting.h"
#include "scenes/daily/CalendarPopup.h"
#include "scenes/debug/TestPanel.h"
#include "scenes/home/ModeButton.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

ChallengeBtn& BuildChallengeButton(const Home& home, std::string name, Tint tint) {
  auto& challenge = BuildModeEntry<ChallengeBtn>(home, 0, std::move(name), "daily", Text("DailyChallenge"), tint);
  challenge.hotPoint = ui::Dot(challenge.object()).Hidden();
  return challenge;
}

}  // namespace

void BuildDailyEntries(const Home& home) {
  BuildChallengeButton(home, "ChallengeBtn", Tint::Orange);
  BuildModeEntry<DailyChallengeBtn_Test>(home, 0, "DailyQuizBtn", "daily", Text("DailyQuiz"), Tint::Orange);
  BuildCalendar(home.shell.popups, home.theme);
}

void AddNewerChallengeButton(TestPanel& panel, const Home& home) {
  auto& setting = ui::Group(home.shell.content, "ChallengeSetting").Hidden().Add<challengebtnSetting>();
  setting.oldone = home.modes->Find("ChallengeBtn")->Get<ChallengeBtn>();
  setting.newone = BuildChallengeButton(home, "NewerChallengeBtn", Tint::Green);
  // Stays hidden, as does the setting's own object, until the panel's action activates both. The
  // button comes first there, so it is already showing when the setting becomes active.
  setting.newone->object().SetActive(false);
  panel.Action("challengebtnSetting", "Newer daily button", [&setting] {
    setting.newone->object().SetActive(true);
    setting.object().SetActive(true);
  });
}

}  // namespace vx
