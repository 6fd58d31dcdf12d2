#include "scenes/letters/LetterScreen.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/scene/Viewport.h"
#include "riddle/level/LayoutAdaptive.h"
#include "riddle/level/LetterMode.h"
#include "riddle/level/Title.h"
#include "shell/widgets/CentredRow.h"

namespace vx {
namespace {

constexpr Color kTipColor{0.616f, 0.988f, 0.188f, 1};
constexpr float kDigitPitch = 27;
constexpr Vec2 kTabSize{160, 60};

/// Places the bands at so many units below the top of a screen of the usual height, and lets each move down by a
/// share of a taller screen's spare height.
struct BandsDown {
  float boardBottom;
  float slots;
  float keys;
  float boosters;
};

LetterLayout LayOut(const Rect& screen, const BandsDown& bands) {
  const float spare = screen.Size().y - Viewport::kReferenceSize.y;
  const auto down = [&](float units, float shareOfSpare) { return screen.max.y - units - spare * shareOfSpare; };
  const float halfWidth = std::min(screen.max.x - 50, 590.0f);
  return {.board = {{-halfWidth, down(bands.boardBottom, 0.40f)}, {halfWidth, down(215, 0.14f)}},
          .slotsY = down(bands.slots, 0.55f),
          .keysY = down(bands.keys, 0.70f),
          .boostersY = down(bands.boosters, 0.84f)};
}

}  // namespace

LetterLayout LetterLayout::For(const Rect& screen) { return LayOut(screen, {730, 895, 1268, 1610}); }

LetterLayout LetterLayout::ForPictures(const Rect& screen) {
  // Two lines of slots reach 120 above and below their middle, three rows of keys 227, and the boosters 80 above
  // theirs and 87 below, under their price tags; the clear button hangs 38 below the board.
  return LayOut(screen, {700, 882, 1284, 1643});
}

LetterScreen::LetterScreen(Object& scene, const Theme& theme, LetterMode& mode, const LetterLayout& layout)
    : theme(theme), mode(mode), shell(ui::Shell(scene, theme)), layout(layout) {}

void BuildPauseButton(const LetterScreen& screen) {
  ui::CornerButton(screen.shell.content, screen.theme, "Pause", "pause").OnTap(screen.mode, &LetterMode::Pause);
}

void BuildLevelTitle(const LetterScreen& screen) {
  const ui::Node text = ui::Heading(screen.shell.content, "", 60, {330, 90}, screen.theme.outline);
  auto& title = text.Named("Title").AtTop(0, ui::kTopBarDown).Add<Title>();
  title.levelText = text;
  std::ranges::copy(Resources::Get().LoadFrames("ui/digit"), title.num.begin());

  // An index tab on the board's upper edge. It is no child of the board, so it serves every form of level.
  const Object& board = *screen.mode.PicsTrans;
  const ui::Node tab = ui::Picture(screen.shell.content, ui::Art("fill", screen.theme.accent)).Named("LevelTab");
  tab.Size(kTabSize.x, kTabSize.y).At(150 - board.size.x / 2, board.position.y + board.size.y / 2 - 4);
  const ui::Node digits = ui::Group(tab, "Digits").With<CentredRow>(kDigitPitch);
  ui::Picture(digits, "ui/number-sign");
  for (Ref<Image>& digit : title.lvImg) digit = ui::Picture(digits, title.num[0]);
}

ui::Node BuildQuestionBoard(const LetterScreen& screen, Object& view) {
  const Rect& area = screen.layout.board;
  const ui::Node board = ui::Board(view, screen.theme, area.Size()).Named("Board").At(0, area.Centre().y);
  screen.mode.PicsTrans = board;
  return board;
}

ui::Node QuestionLabel(ui::Node board) {
  return ui::Label(board, "", 60, board->size - Vec2{160, 160}).Named("Question").Wrapped().Colored(kWhite).At(0, 9);
}

void BuildQuestionText(const LetterScreen& screen) {
  const ui::Node board = *screen.mode.PicsTrans;
  auto& text = board.Add<QuestionText>();
  text.Qtext = QuestionLabel(board);
  text.Qttext =
      ui::Label(board, "", 40, {board->size.x - 260, 56}).At(0, 72 - board->size.y / 2).Colored(kTipColor).Hidden();
  screen.mode.questionText = text;
}

void BuildSalute(const LetterScreen& screen) {
  const Emitter confetti{.sprite = ui::Art("ui/confetti"),
                         .colors = {Color::Hex(0x8be04e), Color::Hex(0xffc93c), Color::Hex(0x6cc7ff),
                                    Color::Hex(0xb48cff), Color::Hex(0xff8a7a), kWhite},
                         .burst = 70,
                         .area = {300, 40},
                         .life = {1.1f, 1.8f},
                         .speed = {900, 2200},
                         .direction = {40, 140},
                         .scale = {0.7f, 1.3f},
                         .spin = {-540, 540},
                         .gravity = 1700,
                         .drag = 1.6f};
  screen.mode.salute = ui::Group(screen.shell.content, "Salute").At(0, screen.layout.slotsY).Add<Particles>(confetti);
}

void KeepClearOfBanner(const LetterScreen& screen) {
  auto& layout = screen.shell.content.Add<LayoutAdaptive>();
  layout.PictureArea = screen.mode.PicsTrans;
  layout.ValueArea = screen.mode.valueTrans;
  layout.KeyArea = screen.mode.KeysTrans;
  layout.ItemArea = screen.mode.BtnsTrans->Find("BoosterRow");
}

}  // namespace vx
