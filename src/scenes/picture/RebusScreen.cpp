#include "scenes/picture/RebusScreen.h"

#include "modes/PictrueClick.h"
#include "riddle/result/Bravo.h"
#include "scenes/engagement/MissionBoard.h"
#include "scenes/letters/LevelPopups.h"
#include "scenes/letters/LevelTestPanel.h"
#include "scenes/result/Celebration.h"
#include "scenes/result/ResultPopup.h"
#include "shell/widgets/BackKey.h"

namespace vx {
namespace {

constexpr Color kPaper = Color::Hex(0xfff8e6);

// The enlarged picture lies in the frame of the level's board, a little wider than the narrowest screen leaves room
// for the close button at its corner.
constexpr Vec2 kEnlargedBoard{1000, 800};
constexpr float kEnlargedY = 120;
constexpr float kEnlargedWidth = 920;

void BuildEnlargedView(const LetterScreen& screen, Object& picture) {
  const ui::Node veil = ui::Veil(screen.shell.overlay, "Shower", kBlack.WithAlpha(0.75f)).Hidden();
  auto& click = picture.Add<PictrueClick>();
  click.shower = veil;
  const ui::Node board = ui::Board(veil, screen.theme, kEnlargedBoard).At(0, kEnlargedY);
  const ui::Node sheet = BuildSheet(board, kEnlargedBoard - kBoardRim).At(0, 9);
  click.showerImg = ui::Picture(sheet, Sprite()).Size(kEnlargedWidth, 0);

  const auto close = [veil] { veil->SetActive(false); };
  ui::CloseButton(board, "CloseShower").At(kEnlargedBoard.x / 2 - 30, kEnlargedBoard.y / 2 - 16).OnTap(click, close);
  veil.OnTap(click, close).Add<BackKey>().onPressed.Join(click, close);
}

}  // namespace

ui::Node BuildSheet(Object& parent, Vec2 size) {
  return ui::Picture(parent, "ui/box").Named("Sheet").Size(size.x, size.y).Colored(kPaper);
}

void BuildRebusControls(const LetterScreen& screen, Object& picture) {
  KeepClearOfBanner(screen);
  BuildPauseButton(screen);
  BuildLevelTitle(screen);
  BuildMissions(screen);
  BuildSalute(screen);
  screen.mode.bravo = BuildBravo(screen.shell.content);
  BuildResultPopup(screen.shell, screen.theme);
  BuildPausePanel(screen, PauseExtra::RestartAndLevelList);
  BuildEnlargedView(screen, picture);
}

TestPanel BuildRebusTestPanel(const LetterScreen& screen, RebusMode& mode) {
  TestPanel panel = BuildLevelTestPanel(screen, std::bind_front(&RebusMode::StoreLevel, &mode),
                                        std::bind_front(&RebusMode::LevelCount, &mode));
  panel.Action("InitGame", "Set up again", [&mode] {
    // The result of a solved level would open over the new board, and have no way on.
    if (!mode.IsDecided() && !mode.IsChangingLevel()) mode.InitGame();
  });
  panel.OverlaySwitches();
  return panel;
}

}  // namespace vx
