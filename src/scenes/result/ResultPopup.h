// The level-complete panel, which all letter modes share.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

class TestPanel;

/// For the picture, phrase and emoji scenes.
void BuildResultPopup(const ui::ShellParts& shell, const Theme& theme);
/// For the riddle scene: the plain panel and a taller one with the ranking, of which the panel manager keeps one.
void BuildMainResultPopups(const ui::ShellParts& shell, const Theme& theme);

/// Switches for the forms of the panel that no level leads to.
void AddResultOptions(TestPanel& tools);

}  // namespace vx
