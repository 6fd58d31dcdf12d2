// What the screens of all letter modes are built on: the shell, the top bar and the places of their four bands.
#pragma once

#include "scenes/kit/Kit.h"
#include "scenes/kit/Shell.h"

namespace vx {

class LetterMode;

/// From top to bottom: the question board, two rows of slots, three rows of keys and the boosters.
struct LetterLayout {
  /// Spare height is shared between the board and the gaps, so a tall screen stays balanced.
  static LetterLayout For(const Rect& screen);
  /// The picture and phrase modes lay their answers out on two lines over as many as three rows of keys, so their
  /// board is a little shorter, to leave a clear gap between each band and the next even then.
  static LetterLayout ForPictures(const Rect& screen);

  /// Places for a round button on the board's lower corners: the missions' on the left, the clear button on the right.
  Vec2 LeftCorner() const { return {board.min.x + 50, board.min.y + 22}; }
  Vec2 RightCorner() const { return {board.max.x - 50, board.min.y + 22}; }

  Rect board;
  float slotsY;
  float keysY;
  float boostersY;
};

struct LetterScreen {
  /// `mode` is the scene's controller.
  LetterScreen(Object& scene, const Theme& theme, LetterMode& mode, const LetterLayout& layout);
  LetterScreen(Object& scene, const Theme& theme, LetterMode& mode)
      : LetterScreen(scene, theme, mode, LetterLayout::For(ui::Screen())) {}

  const Theme& theme;
  LetterMode& mode;
  ui::ShellParts shell;
  LetterLayout layout;
};

void BuildPauseButton(const LetterScreen& screen);
/// "Level 12" in the top bar, and its number on a tab of the question board, which must be built.
void BuildLevelTitle(const LetterScreen& screen);
/// The empty board, as the mode's `PicsTrans`.
ui::Node BuildQuestionBoard(const LetterScreen& screen, Object& view);
/// A question on a board, in the style that all modes share.
ui::Node QuestionLabel(ui::Node board);
/// The mode's question and tip, on its board.
void BuildQuestionText(const LetterScreen& screen);
/// The confetti of a pass, over everything built so far.
void BuildSalute(const LetterScreen& screen);
/// Keeps the bands, which must all be built, clear of a tall banner advert.
void KeepClearOfBanner(const LetterScreen& screen);

}  // namespace vx
