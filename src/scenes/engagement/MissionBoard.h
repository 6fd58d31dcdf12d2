// The daily missions on screen: their button, their board, and the toast of a completed one.
#pragma once

namespace vx {

class Object;
struct Home;
struct LetterScreen;

// Each builds the board and its button.
void BuildMissions(const Home& home);
void BuildMissions(const LetterScreen& screen);

/// A template: the run-long keeper of the missions.
Object& BuildMissionControl(Object& root);

}  // namespace vx
