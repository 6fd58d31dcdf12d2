/*
 * Builds two popups under the shell's popups node. Each builder makes a card, adds the popup's
 * controller to that card as a component and ties the buttons to its methods. Restart is the
 * exception: its tap goes straight to the letter mode.
 */
#include "scenes/letters/LevelPopups.h"

#include "riddle/boosters/CheckPanel.h"
#include "riddle/level/LetterMode.h"
#include "riddle/level/PausePanel.h"
#include "scenes/settings/SettingsPopups.h"

namespace vx {
namespace {

constexpr float kRowPitch = 170;

}  // namespace

void BuildPausePanel(const LetterScreen& screen, PauseExtra extra) {
  const bool hasRestart = extra == PauseExtra::RestartAndLevelList;
  const bool hasLevelList = extra != PauseExtra::None;
  // Continue and home always get a row, and each bool adds one more as 0 or 1: None gives 470 +
  // 170 * 2 = 810, both extras give 1150.
  const float height = 470 + kRowPitch * (2 + hasRestart + hasLevelList);
  const ui::Node card = ui::Popup(screen.shell.popups, screen.theme, Text("PauseTitle"), {820, height});
  auto& pause = card.Add<PausePanel>();
  BuildAudioSwitches(card).root.At(0, height / 2 - 225);

  // Each call of `row` steps down before it places its button, so the order of the calls is the
  // order on screen. The last row always ends up 170 above the card's lower edge: with two rows,
  // at 405 - 300 - 340 = -235 against -405.
  float y = height / 2 - 300;
  const auto row = [&](const char* name, const char* icon, const char* key, Tint tint) {
    return ui::Button(card, name, icon, Text(key), tint, {640, 150}).At(0, y -= kRowPitch);
  };
  row("ClosePanel", "play", "PauseContinue", Tint::Green).OnTap(pause, &PausePanel::ClosePanel);
  if (hasRestart) {
    row("ResumeLevel", "clear", "PauseRestart", Tint::Violet).OnTap(screen.mode, &LetterMode::ResumeLevel);
  }
  if (hasLevelList) {
    row("LoadPackage", "list", "PauseLevels", Tint::Blue).OnTap(pause, &PausePanel::LoadPackage);
  }
  row("BackToHome", "home", "PauseHome", Tint::Orange).OnTap(pause, &PausePanel::BackToHome);
  ui::CloseButton(card, "ClosePausePanel").OnTap(pause, &PausePanel::ClosePanel);
}

void BuildCheckPanel(const LetterScreen& screen) {
  const ui::Node card = ui::Popup(screen.shell.popups, screen.theme, Text("SkipTitle"), {840, 900});
  auto& check = card.Add<CheckPanel>();
  ui::Picture(card, "mascot/think").At(0, 175);
  check.txt = ui::Label(card, "", 50, {720, 190}).Wrapped().At(0, -105);
  ui::Button(card, "Close", Text("SkipCancel"), Tint::Red).At(-185, -295).OnTap(check, &CheckPanel::Close);
  ui::Button(card, "CheckTrue", Text("SkipConfirm"), Tint::Green).At(185, -295).OnTap(check, &CheckPanel::CheckTrue);
}

}  // namespace vx
