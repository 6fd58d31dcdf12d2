// The daily missions on screen: their button, their board, and the toast of a completed one.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

struct Home;
struct LetterScreen;

// Each builds the board and its button.
void BuildMissions(const Home& home);
void BuildMissions(const LetterScreen& screen);
void BuildMissions(const ui::ShellParts& shell, const Theme& theme, Vec2 place);

/// A template: the run-long keeper of the missions.
Object& BuildMissionControl(Object& root);

}  // namespace vx
