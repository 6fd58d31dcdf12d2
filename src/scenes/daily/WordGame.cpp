/*
 * Assembles the word game from the shared letter board parts and hands DailyGameCtrl the ones it
 * drives itself: progress text, clock, bravo and fail banner. The controller is added first,
 * because LetterScreen takes it and nearly all the builders take the screen or its shell. The
 * popups follow the board, and in test mode a test panel comes last.
 */
#include "scenes/daily/WordGame.h"

#include <limits>

#include "core/state/GameData.h"
#include "engagement/rate/RatePanel.h"
#include "modes/daily/word/DailyGameCtrl.h"
#include "scenes/daily/ResultPopup.h"
#include "scenes/engagement/LevelOffers.h"
#include "scenes/engagement/MissionBoard.h"
#include "scenes/letters/Boosters.h"
#include "scenes/letters/LetterBoard.h"
#include "scenes/letters/LevelPopups.h"
#include "scenes/letters/LevelTestPanel.h"
#include "scenes/timed/Countdown.h"

namespace vx {
namespace {

// Returns the heading rather than the pill, since the game writes its progress there. The pill's
// centre lies 12 below the board's top edge, so at a height of 88 it juts out 32 above it.
ui::Node BuildProgress(ui::Node board) {
  const ui::Node pill = ui::Picture(board, ui::Art("slab", Tint::Blue)).Size(210, 88).At(0, board->size.y / 2 - 12);
  return ui::Heading(pill, "", 44, {170, 60}, LipOf(Tint::Blue)).At(0, ui::FaceOf(pill));
}

/// A star over a ribbon, which sinks on to the solved word.
DailyChallengeBravo& BuildBravo(const LetterScreen& screen) {
  const ui::Node holder = ui::Group(screen.shell.content, "Bravo").At(0, screen.layout.slotsY + 40);
  // Only the banner is hidden. The holder, which carries the component, stays active.
  const ui::Node banner = ui::Group(holder, "Banner").Hidden();
  ui::Picture(banner, "ui/glow").Size(620, 620).At(0, 150).Colored(Color::Hex(0xffd84a));
  ui::Picture(banner, "ui/star").At(0, 180).Scale(1.8f);
  ui::Ribbon(banner, Text("Great"), screen.theme.ribbon, 720);
  auto& bravo = holder.Add<DailyChallengeBravo>();
  bravo.bravo = banner;
  return bravo;
}

/// The riddles begin again after the last.
int EndlessLevels() { return std::numeric_limits<int>::max(); }

// The rate prompt is built here because the action below opens it through RatePanel::single.
void BuildTestPanel(const LetterScreen& screen) {
  BuildRatePrompt(screen.shell.popups, screen.theme);
  TestPanel panel = BuildLevelTestPanel(screen, GameData::SetDailyIndex, EndlessLevels);
  panel.Action("RatePanel", "Rate prompt", [] { RatePanel::single->Open(); });
  panel.OverlaySwitches();
}

}  // namespace

void BuildWordGame(Object& scene, const Theme& theme) {
  auto& game = scene.Add<DailyGameCtrl>();
  const LetterScreen screen(scene, theme, game);
  const ui::Node content = screen.shell.content;

  const ui::Node board = BuildQuestionBoard(screen, content);
  BuildQuestionText(screen);
  game.progress_text = BuildProgress(board);
  BuildSlots(screen, content);
  BuildKeyboard(screen, content);
  BuildBoosters(screen, content);
  KeepClearOfBanner(screen);

  BuildPauseButton(screen);
  BuildMissions(screen);
  game.clockTime = BuildClock(screen.shell);
  game.bravo = BuildBravo(screen);
  // Over the slots, which count for nothing once time is up, rather than across the board's frame and its buttons.
  game.failText = BuildFailBanner(screen.shell, screen.layout.slotsY);

  BuildPausePanel(screen, PauseExtra::None);
  BuildCheckPanel(screen);
  BuildEndPanel(screen.shell.popups, theme);
  // BuildDebugOverlays creates the report text and the frame rate only in test mode, and the
  // panel's overlay switches look both up, so the two conditions have to match.
  if (GameData::TestMode) BuildTestPanel(screen);
}

}  // namespace vx
