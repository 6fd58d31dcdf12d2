#include "scenes/emoji/EmojiScene.h"

#include "core/state/GameData.h"
#include "modes/emoji/EmojiControl.h"
#include "modes/emoji/PicSize.h"
#include "platform/Platform.h"
#include "scenes/letters/Boosters.h"
#include "scenes/letters/LetterBoard.h"
#include "scenes/picture/RebusScreen.h"

namespace vx {
namespace {

constexpr Vec2 kPlateSize{326, 70};
constexpr float kMarkSize = 60;

/// Shows the icon of the booster that buys a side word on its plate, while the word is hidden.
class PlateMark : public Component {
 public:
  PlateMark(Ref<Label> word, Ref<Object> mark) : word_(std::move(word)), mark_(std::move(mark)) {}

 private:
  void OnLateFrame() override {
    const bool isEmpty = !word_->object().IsActive();
    if (mark_->IsActive() != isEmpty) mark_->SetActive(isEmpty);
  }

  Ref<Label> word_;
  Ref<Object> mark_;
};

/// A plate marked with the icon of its booster, and the label that stands on it once the word is bought.
ui::Node BuildWordPlate(Object& sheet, Ref<Label>& word, const std::string& icon) {
  const ui::Node plate = ui::Picture(sheet, "ui/inset").Size(kPlateSize.x, kPlateSize.y);
  const ui::Node mark = ui::Icon(plate, icon, kMarkSize).Colored(LipOf(Tint::Violet).WithAlpha(0.6f));
  word = ui::Label(plate, "", 46, kPlateSize - Vec2{30, 6}).Colored(LipOf(Tint::Violet));
  plate.Add<PlateMark>(word, mark);
  return plate;
}

/// Makes the frame the screen's board, in the middle of the room that the layout has for one.
EmojiPicture& BuildFrame(LetterScreen& screen) {
  const PicSize::Layout layout = PicSize::LayoutFor(Platform::Get().device.screen.Tallness());
  const Vec2 centre = screen.layout.board.Centre();
  screen.layout.board = Rect::Around(centre, layout.framework);
  const ui::Node board = ui::Group(screen.shell.content, "Board").Size(layout.framework.x, layout.framework.y);
  screen.mode.PicsTrans = board.At(centre.x, centre.y);

  // The frame places itself off its parent's origin.
  const ui::Node frame = ui::Group(ui::Group(board, "Anchor").At(0, -layout.position.y), "Frame");
  auto& size = frame.Add<PicSize>();
  size.framework = ui::Picture(frame, ui::Art("slab", screen.theme.accent)).At(0, -10);
  size.whiteback = BuildSheet(frame, {});

  auto& picture = frame.Add<EmojiPicture>();
  picture.emoji = ui::Picture(frame, Sprite()).Named("Picture").At(0, 40);
  size.lefttext = BuildWordPlate(frame, picture.left, "word-left");
  size.righttext = BuildWordPlate(frame, picture.right, "word-right");
  return picture;
}

template <class Kind>
Kind& BuildSideWordButton(Object& row, std::string name, const std::string& icon, Booster booster) {
  Ref<Label> price;
  auto& button = BuildItem<Kind>(row, std::move(name), icon, Tint::Violet, price);
  price->text = std::to_string(PriceOf(booster));
  return button;
}

}  // namespace

void BuildEmojiScene(Object& scene, const Theme& theme) {
  auto& mode = scene.Add<EmojiControl>();
  LetterScreen screen(scene, theme, mode);
  const ui::Node content = screen.shell.content;
  EmojiPicture& picture = BuildFrame(screen);
  mode.emoji = picture;
  BuildSlots(screen, content);
  BuildKeyboard(screen, content);

  const BoosterParts boosters = BuildBoosters(screen, content);
  boosters.skip.object().parent()->SetActive(false);
  picture.leftitem = BuildSideWordButton<LeftPicItem>(boosters.row, "LeftPicItem", "word-left", Booster::LeftWord);
  picture.rightitem = BuildSideWordButton<RightPicItem>(boosters.row, "RightPicItem", "word-right", Booster::RightWord);
  mode.adbtn->BringToFront();

  BuildRebusControls(screen, picture.emoji->object());
  if (GameData::TestMode) BuildRebusTestPanel(screen, mode);
}

}  // namespace vx
