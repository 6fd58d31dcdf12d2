#include "scenes/daily/DailyEntries.h"

#include "modes/daily/entry/ChallengeBtn.h"
#include "modes/daily/entry/DailyChallengeBtn_Test.h"
#include "scenes/daily/CalendarPopup.h"
#include "scenes/home/ModeButton.h"
#include "scenes/kit/Kit.h"

namespace vx {

void BuildDailyEntries(const Home& home) {
  auto& challenge =
      BuildModeEntry<ChallengeBtn>(home, 0, "ChallengeBtn", "daily", Text("DailyChallenge"), Tint::Orange);
  challenge.hotPoint = ui::Dot(challenge.object()).Hidden();
  BuildModeEntry<DailyChallengeBtn_Test>(home, 0, "DailyQuizBtn", "daily", Text("DailyQuiz"), Tint::Orange);
  BuildCalendar(home.shell.popups, home.theme);
}

}  // namespace vx
