// The two popups that may meet the player at the start of a riddle.
#pragma once

namespace vx {

class Object;
class TestPanel;
struct Theme;

void BuildRatePrompt(Object& popups, const Theme& theme);
/// It is offered at every level start, and decides for itself.
void BuildSurpriseChest(Object& popups, const Theme& theme);

/// Opens the rate prompt, puts the player in the surprise group, and moves the missions on.
void AddEngagementTools(TestPanel& tools);

}  // namespace vx
