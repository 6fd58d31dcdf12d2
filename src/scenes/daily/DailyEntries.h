// The daily challenge in the home scene: its two buttons, of which at most one shows, and its calendar.
#pragma once

#include "scenes/home/Home.h"

namespace vx {

class TestPanel;

void BuildDailyEntries(const Home& home);
/// Lets a tester swap the calendar's button for one of another look.
void AddNewerChallengeButton(TestPanel& panel, const Home& home);

}  // namespace vx
