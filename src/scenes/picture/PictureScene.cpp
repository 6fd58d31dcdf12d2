/*
 * Assembles the scenes of two modes around one controller class, whose flag tells them apart. The
 * controller is made first, because the screen refers to it; then the shared level builder runs,
 * and after it comes what one mode alone has: the chests for pictures, the guide for phrases. The
 * test panel comes last, and only in test mode.
 */
#include "scenes/picture/PictureScene.h"

#include "core/state/GameData.h"
#include "modes/picture/PhraseGuide.h"
#include "modes/picture/PicBoard.h"
#include "modes/picture/PicRewardPanel.h"
#include "modes/picture/PictureControl.h"
#include "scenes/letters/Boosters.h"
#include "scenes/letters/LetterBoard.h"
#include "scenes/letters/LevelPopups.h"
#include "scenes/picture/PicturePopups.h"
#include "scenes/picture/RebusScreen.h"
#include "scenes/riddle/Guides.h"

namespace vx {
namespace {

constexpr float kSheetMargin = 25;

/// Returns the sheet that holds the picture.
ui::Node BuildLevel(const LetterScreen& screen, PictureControl& mode) {
  const ui::Node content = screen.shell.content;
  const ui::Node board = BuildQuestionBoard(screen, content);
  // Half the rim is 26 at the sides and 35 above and below; the shift of 9 turns the latter into
  // 26 above and 44 below.
  const ui::Node sheet = BuildSheet(board, board->size - kBoardRim).At(0, 9);
  // A picture kPictureHeight tall comes out 25 shorter than the sheet, with 12.5 free above and
  // below. The width is not limited here.
  mode.picture = ui::Picture(sheet, Sprite())
                     .Named("Picture")
                     .Scale((sheet->size.y - kSheetMargin) / PictureControl::kPictureHeight);
  BuildSlots<PicValueParent, PicValuebtn>(screen, content).locksWords = mode.isPhraseMode;
  BuildKeyboard<PicKeyParent, PicKeybtn>(screen, content);
  BuildBoosters(screen, content);
  // Has to come after the four bands, since it begins by keeping them clear of the banner, and
  // after the picture, which it makes open the enlarged view.
  BuildRebusControls(screen, mode.picture->object());
  BuildCheckPanel(screen);
  return sheet;
}

void BuildPhraseGuide(const LetterScreen& screen, ui::Node sheet) {
  const ui::Node root = ui::Group(screen.shell.content, "PhraseGuide");
  auto& guide = root.Add<PhraseGuide>();
  guide.picture = sheet;
  guide.picParent = sheet->parent();
  guide.guidemask = ui::Veil(root, "GuideMask", kBlack.WithAlpha(0.65f)).Hidden();
  // Over the lifted picture too, so that the tap which ends the guide does not enlarge it.
  ui::Veil(*guide.guidemask, "Shield", kClearBlack);

  Tips& tips = BuildBubble(root);
  guide.tips = tips;
  tips.object().position.y = (screen.layout.slotsY + screen.layout.keysY) / 2 + 30;
  // The highlighted words are too bright for cream.
  tips.frame->sprite = ui::Art("guide/dark-bubble");
  tips.tipsText->color = kWhite;
}

}  // namespace

void BuildPictureScene(Object& scene, const Theme& theme) {
  auto& mode = scene.Add<PictureControl>(/*isPhraseMode=*/false);
  const LetterScreen screen(scene, theme, mode, LetterLayout::ForPictures(ui::Screen()));
  BuildLevel(screen, mode);
  PicRewardPanel& chests = BuildPicRewardPanel(screen.shell.popups, theme);
  chests.level = GameData::picLevel();
  if (!GameData::TestMode) return;
  TestPanel panel = BuildRebusTestPanel(screen, mode);
  panel.Section("Screens");
  panel.Action("push", "Cross-promotion", LetterMode::push);
  panel.Action("PicRewardPanel", "Nine chests", [&chests] { chests.Open(); });
}

void BuildPhraseScene(Object& scene, const Theme& theme) {
  auto& mode = scene.Add<PictureControl>(/*isPhraseMode=*/true);
  const LetterScreen screen(scene, theme, mode, LetterLayout::ForPictures(ui::Screen()));
  // The inner call runs first, so the guide is added to the content after the whole level and lies
  // over it.
  BuildPhraseGuide(screen, BuildLevel(screen, mode));
  if (GameData::TestMode) BuildRebusTestPanel(screen, mode);
}

}  // namespace vx
