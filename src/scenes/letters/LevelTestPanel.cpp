/*
 * Puts the test tools on the shell's content as a component and builds a panel of buttons that
 * call them, with a field for typing a level number. The two functions passed in move into the
 * tools. The panel is returned by value, for the scene to extend.
 */
#include "scenes/letters/LevelTestPanel.h"

#include "riddle/level/LetterTestTools.h"

namespace vx {
namespace {

InputField& BuildLevelInput(ui::Node cell) {
  const ui::Node box = ui::Picture(cell, "ui/inset").Named("LevelInput").Size(TestPanel::kCell.x, TestPanel::kCell.y);
  auto& input = box.Add<InputField>();
  input.label = ui::Label(box, "", 54, TestPanel::kCell - 40.0f);
  // Enough for level numbers up to 9999.
  input.characterLimit = 4;
  return input;
}

}  // namespace

TestPanel BuildLevelTestPanel(const LetterScreen& screen, std::function<void(int level)> setLevel,
                              std::function<int()> levelCount) {
  auto& tools = screen.shell.content.Add<LetterTestTools>(screen.mode, std::move(setLevel), std::move(levelCount));
  TestPanel panel(screen.shell.overlay, screen.theme);
  panel.Opener(screen.shell.content);

  const auto tool = [&](const char* name, const char* label, void (LetterTestTools::*action)()) {
    // Binds the address of the component, not a copy, so the tools must live as long as the
    // panel's buttons.
    panel.Action(name, label, std::bind_front(action, &tools));
  };
  panel.Section("Level");
  tools.input = BuildLevelInput(panel.Cell());
  tool("SkipToLevel", "Go to this level", &LetterTestTools::SkipToLevel);
  tool("Cheat", "Solve and go on", &LetterTestTools::Cheat);
  tool("Test", "Autoplay on / off", &LetterTestTools::Test);
  tool("AddCoin100", "+100 coins", &LetterTestTools::AddCoin100);
  tool("ClearBonus_Test", "Empty the chest bar", &LetterTestTools::ClearBonus_Test);
  tool("ClearSave", "Delete the save", &LetterTestTools::ClearSave);
  return panel;
}

}  // namespace vx
