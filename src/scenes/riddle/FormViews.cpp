/*
 * Builds the views for choice and sentence levels out of the screen's shared measures, so that
 * both fit between the question board and what lies at the bottom. Each view starts hidden, with
 * its controller on the root, and the builders fill that controller's fields. The sentence view
 * stacks an answer tray above a pool of words, and both use the same kind of word rows. Heights
 * are worked out from the board downwards, so a change to the board moves everything under it.
 */
#include "scenes/riddle/FormViews.h"

#include <algorithm>

#include "core/language/ArabicText.h"
#include "riddle/choice/SpecialOption.h"
#include "riddle/choice/SpecialTriviaCtrl.h"
#include "riddle/sentence/SentenceFit.h"
#include "riddle/sentence/SentenceModeCtrl.h"
#include "scenes/result/WordBoxes.h"
#include "scenes/riddle/OptionButtons.h"

namespace vx {
namespace {

/// The round buttons on the board's corners reach this far below it.
constexpr float kCornerRoom = 50;
constexpr int kLanterns = 10;
constexpr float kTrayHeight = 270;
constexpr float kWordScale = 0.9f;
constexpr Color kCaret = Color::Hex(0xffd83c);

ui::Node BuildQuestion(const LetterScreen& screen, Object& view) {
  const Rect& area = screen.layout.board;
  return QuestionLabel(ui::Board(view, screen.theme, area.Size()).Named("Board").At(0, area.Centre().y));
}

/// They hang from the board's lower edge.
StValueCount& BuildLanterns(const LetterScreen& screen, Object& view) {
  const ui::Node root = ui::Group(view, "Lanterns").At(0, screen.layout.board.min.y + 4);
  auto& count = root.Add<StValueCount>();
  count.normal = ui::Art("sentence/lantern/normal");
  count.empty = ui::Art("sentence/lantern/empty");
  count.green = ui::Art("sentence/lantern/green");
  count.red = ui::Art("sentence/lantern/red");
  // The step's sign follows the reading direction, so the row runs the way the language is read.
  const ui::Node row = ui::Group(root, "Row").With<Grid>(kLanterns, Vec2{74 * ReadingDirection(), 0});
  count.row = row;
  for (int i = 0; i < kLanterns; ++i) count.lanterns.push_back(ui::Picture(row, count.empty).Scale(1.25f));
  return count;
}

/// Rows of words that fill `area`.
ui::Node BuildWords(const Theme& theme, ui::Node area, float margin) {
  // The margin is taken off on both sides: the tray's height of 270 with a margin of 14 leaves
  // 242.
  const Vec2 room = area->size - 2 * margin;
  // Rows are measured before scaling, so the width is divided by the scale: a room of 900 allows
  // rows of 1000, which are 900 wide when drawn at 0.9. The height is passed on as it is, together
  // with the scale.
  return BuildWordBoxes(area, theme, WordBoxUse::Played, room.x / kWordScale).With<SentenceFit>(room.y, kWordScale);
}

StValueParent& BuildAnswerTray(const LetterScreen& screen, Object& view, const Rect& area) {
  const Vec2 size = area.Size();
  const ui::Node tray = ui::Group(view, "Answer").Size(size.x, size.y).At(0, area.Centre().y);
  ui::Picture(tray, "ui/box").Size(size.x, size.y).Colored(screen.theme.well);
  // The same rim as the letter slots', so that the tray reads as the place where the answer goes.
  ui::Picture(tray, "ui/outline").Size(size.x, size.y).Colored(kWhite.WithAlpha(0.22f));
  // A wash over the whole tray with a rim 6 wider on each side, hidden until a verdict is shown.
  // Both are made before the words, so that the words stay readable on top.
  const auto verdict = [&](Color color) {
    const ui::Node wash = ui::Picture(tray, "ui/box").Size(size.x, size.y).Colored(color.WithAlpha(0.35f)).Hidden();
    ui::Picture(wash, "ui/outline").Size(size.x + 12, size.y + 12).Colored(color);
    return wash;
  };

  auto& row = tray.Add<StValueParent>();
  row.valueCount = BuildLanterns(screen, view);
  row.valueCount->background_green = verdict(Color::Hex(0x8be04e));
  row.valueCount->background_red = verdict(Color::Hex(0xff5a4a));
  const ui::Node words = BuildWords(screen.theme, tray, 14);
  row.layout = words;
  row.layout->line = ui::Picture(words, Sprite::Solid()).Named("Caret").Size(7, 96).Colored(kCaret);
  return row;
}

}  // namespace

ui::Node BuildChoiceView(const LetterScreen& screen) {
  const ui::Node view = ui::Group(screen.shell.content, "TriviaObject").Hidden();
  auto& choice = view.Add<SpecialTriviaCtrl>();
  choice.QuestionText = BuildQuestion(screen, view);

  const float top = screen.layout.board.min.y - kCornerRoom;
  const float bottom = ui::Screen().min.y + ui::kBannerHeight + kCornerRoom;
  // A share of the free height with an upper limit: 900 gives 200, and from 1062 upwards it stays
  // at 236, so a tall screen doesn't blow up the options.
  choice.OptionsList = BuildOptions<SpecialOption>(view, std::min((top - bottom) / 4.5f, 236.0f));
  // Centred in the free space, which also spreads what the limit leaves over evenly above and
  // below.
  choice.OptionsList->object().position.y = (top + bottom) / 2;
  return view;
}

ui::Node BuildSentenceView(const LetterScreen& screen) {
  const ui::Node view = ui::Group(screen.shell.content, "SentenceObject").Hidden();
  auto& sentence = view.Add<SentenceModeCtrl>();
  sentence.QuestionText = BuildQuestion(screen, view);

  const float halfWidth = screen.layout.board.max.x + 24;
  // The tray is centred on the slots' height unless its top would then reach the corner buttons,
  // in which case it moves down. With the board ending at 300 and the slots at 150, the choice is
  // between 250 and 285; 250 wins, and the tray runs from 250 to -20.
  const float trayTop = std::min(screen.layout.board.min.y - kCornerRoom, screen.layout.slotsY + kTrayHeight / 2);
  const Rect tray{{-halfWidth, trayTop - kTrayHeight}, {halfWidth, trayTop}};
  sentence.valueParent = BuildAnswerTray(screen, view, tray);

  const Rect area{{-halfWidth, screen.layout.boostersY + 90}, {halfWidth, tray.min.y}};
  const ui::Node pool = ui::Group(view, "Pool").Size(area.Size().x, area.Size().y).At(0, area.Centre().y);
  sentence.keyParent = pool.Add<StKeyParent>();
  sentence.keyParent->layout = BuildWords(screen.theme, pool, 12);
  return view;
}

}  // namespace vx
