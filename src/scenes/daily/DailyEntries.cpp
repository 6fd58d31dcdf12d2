#include "scenes/daily/DailyEntries.h"

#include "modes/daily/entry/ChallengeBtn.h"
#include "modes/daily/entry/DailyChallengeBtn_Test.h"
#include "scenes/daily/CalendarPopup.h"
#include "scenes/home/ModeButton.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

template <class Entry>
Entry& BuildEntry(const Home& home, std::string name, const std::string& titleKey) {
  const ui::Node button = BuildModeButton(home, 0, std::move(name), "daily", Text(titleKey), Tint::Orange);
  auto& entry = button.Add<Entry>();
  entry.hintObj = BuildLockNotice(button);
  button.OnTap(entry, &DailyEntry::OnClick);
  return entry;
}

}  // namespace

void BuildDailyEntries(const Home& home) {
  auto& challenge = BuildEntry<ChallengeBtn>(home, "ChallengeBtn", "DailyChallenge");
  challenge.hotPoint = ui::Dot(challenge.object()).Hidden();
  BuildEntry<DailyChallengeBtn_Test>(home, "DailyQuizBtn", "DailyQuiz");
  BuildCalendar(home.shell.popups, home.theme);
}

}  // namespace vx
