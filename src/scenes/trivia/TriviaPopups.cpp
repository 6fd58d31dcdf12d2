/*
 * Builds the end of a trivia round as hidden or waiting pieces on a `QuizScreen`, and wires their
 * buttons to the panels that act on a tap. The won card holds a review of the questions, a reward
 * bar and a chest. The lost round has two stages: a popup that offers to give up or go on, and a
 * "round over" group with retry and home. The builders fill in the panels' handles, so a panel
 * reaches its labels, buttons and notice without searching the scene.
 */
#include "scenes/trivia/TriviaPopups.h"

#include "modes/trivia/FailButton.h"
#include "modes/trivia/TriviaFailPanel.h"
#include "modes/trivia/TriviaSuccessPanel.h"
#include "scenes/kit/Adverts.h"
#include "scenes/kit/Rewards.h"
#include "scenes/result/Celebration.h"
#include "scenes/trivia/QuizScreen.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/RewardSlider.h"
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

constexpr Vec2 kSuccessCard{960, 1080};
constexpr float kReviewY = 190;
// Like `kReviewY` and `kChoicesY`, measured from the middle of the success card. Children of a
// group placed at one of these heights must subtract it again.
constexpr float kBarY = -180;
constexpr float kChoicesY = -390;
constexpr Vec2 kChoice{410, 160};
constexpr Vec2 kFailCard{960, 540};
constexpr Vec2 kRoundOverCard{900, 580};
/// How far the ribbon reaches above a card's top edge, and the helps below their middle, under their price tags.
constexpr float kRibbonRise = 85;
constexpr float kHelpsReach = 88;

ui::Node BuildReview(Object& card, TriviaSuccessPanel& panel) {
  const ui::Node review = ui::Group(card, "Review").At(0, kReviewY);
  const ui::Node page = ui::Picture(review, "ui/inset").Size(860, 310).At(0, 80);
  panel.questionText = ui::Label(page, "", 48, {790, 270}).Wrapped();

  const ui::Node answer = ui::Picture(review, ui::Art("slab", Tint::Green)).Size(600, 150).At(0, -176);
  panel.answerText = ui::Heading(answer, "", 52, {540, 116}, LipOf(Tint::Green)).Wrapped().At(0, ui::FaceOf(answer));
  ui::IconButton(review, "LeftClick", "back", Tint::Blue).At(-372, -176).OnTap(panel, &TriviaSuccessPanel::LeftClick);
  ui::IconButton(review, "RightClick", "forward", Tint::Blue)
      .At(372, -176)
      .OnTap(panel, &TriviaSuccessPanel::RightClick);
  return review;
}

// The chest and its prompt hang from a stand at `kReviewY`, the height of the review, so their
// offsets are taken relative to it. The prompt's -390 - 190 = -580 puts it at -390 on the card,
// level with the Home and Next buttons, which is why it starts hidden.
void BuildChest(Object& card, TriviaSuccessPanel& panel) {
  panel.rewardSlider = ui::RewardBar(card, {-50, kBarY}, 660);
  const ui::Node stand = ui::Group(card, "ChestStand").At(0, kReviewY);
  panel.chestPrompt = BuildChestPrompt(stand, kChoicesY - kReviewY).Hidden();
  // The offset is -180 - 190 + 14 = -356, so the chest sits at -166 on the card, 14 above the
  // reward bar.
  panel.boxAnim = ui::Chest(stand, {320, kBarY - kReviewY + 14}, 0.46f);
}

ui::Node BuildFailButtons(const QuizScreen& screen) {
  // A card in the room of the options and the helps, so that the round reads as over at a glance. The ribbon stands
  // above the card's top edge, and the two together are centred in the room.
  const float roomTop = screen.layout.board.min.y;
  const float roomBottom = screen.layout.helpsY - kHelpsReach;
  // Centres card and ribbon as one block, so the card itself goes down by half the ribbon's rise.
  // With a room from 400 down to -800, y is -242.5: the card spans -532.5 to 47.5, the ribbon
  // reaches 132.5, and the middle of both is -200, as is the room's.
  const float y = (roomTop + roomBottom - kRibbonRise) / 2;
  // Hangs from the screen's content and not from the fail popup, so hiding the popup leaves it in
  // place.
  const ui::Node buttons = ui::Group(screen.shell.content, "FailButtons").At(0, y).Hidden();
  auto& choice = buttons.Add<FailButton>();
  choice.daoju = screen.helps;
  // The curve starts and ends at 0 with its peak of 1 halfway, so one pulse leads into the next
  // without a jump.
  choice.ease = {{{0, 0}, {0.5f, 1}, {1, 0}}};

  const ui::Node card = ui::Picture(buttons, "ui/card").Named("RoundOver").Size(kRoundOverCard.x, kRoundOverCard.y);
  ui::Ribbon(card, Text("TriviaRoundOver"), screen.theme.ribbon, kRoundOverCard.x - 140).At(0, kRoundOverCard.y / 2);
  // The holder pulses, and the button in it gives way to a press.
  const ui::Node retry = ui::Group(buttons, "Retry").At(0, 40);
  choice.retry = retry;
  ui::Button(retry, "TryAgain", Text("TriviaTryAgain"), Tint::Green, {640, 200}).OnTap(choice, &FailButton::TryAgain);
  ui::Button(buttons, "Home", "home", Text("TriviaHome"), Tint::Blue, {480, 160})
      .At(0, -160)
      .OnTap(choice, &FailButton::Home);
  return buttons;
}

}  // namespace

TriviaSuccessPanel& BuildTriviaSuccess(const QuizScreen& screen) {
  const ui::Node card = ui::Group(screen.shell.popups, "TriviaSuccessPanel").At(0, -60);
  auto& panel = card.Add<TriviaSuccessPanel>();
  const float top = kSuccessCard.y / 2;
  panel.salute = BuildFestivities(card, top, {245, 66}, 0.62f);
  // Showing the card must not start the festivities by itself; the panel holds them in `salute`.
  panel.salute->playsWhenShown = false;
  ui::Picture(card, "ui/card").Size(kSuccessCard.x, kSuccessCard.y);
  ui::Picture(card, "result/crown").At(0, top + 140);
  ui::Ribbon(card, Text("TriviaWon"), screen.theme.ribbon, 820).At(0, top);
  panel.review = BuildReview(card, panel);
  // Both choices are 410 wide and stand at 220 to either side, which leaves a gap of 30 between
  // them.
  panel.homebtn = ui::Button(card, "OnClickHome", "home", Text("TriviaHome"), Tint::Blue, kChoice)
                      .At(-220, kChoicesY)
                      .OnTap(panel, &TriviaSuccessPanel::OnClickHome);
  panel.nextbtn = ui::Button(card, "OnClickNext", Text("Next"), Tint::Green, kChoice)
                      .At(220, kChoicesY)
                      .OnTap(panel, &TriviaSuccessPanel::OnClickNext);
  BuildChest(card, panel);
  return panel;
}

void BuildTriviaFail(const QuizScreen& screen) {
  // It stands over the question, so that the right answer stays in sight under it.
  const ui::Node card = ui::Popup(screen.shell.popups, screen.theme, Text("TriviaFailTitle"), kFailCard);
  // The popup's lower edge ends 20 below the board's. With the board ending at 300, the middle is
  // 300 + 270 - 20 = 550 and the lower edge 280.
  auto& panel = card.At(0, screen.layout.board.min.y + kFailCard.y / 2 - 20).Add<TriviaFailPanel>();
  ui::Picture(card, "mascot/sad").Scale(0.6f).At(-335, 76);
  ui::Label(card, Text("TriviaFailText"), 46, {630, 200}).Wrapped().At(105, 74);
  // The two buttons differ in width but keep equal margins: they span -435 to -75 and -55 to 435
  // on a card that reaches 480 each way.
  ui::Button(card, "GiveUp", Text("TriviaGiveUp"), Tint::Red, {360, 160})
      .At(-255, -130)
      .OnTap(panel, &TriviaFailPanel::GiveUp);
  ui::Button(card, "WatchADToContinue", "video", Text("TriviaContinue"), Tint::Green, {490, 160})
      .At(190, -130)
      .OnTap(panel, &TriviaFailPanel::WatchADToContinue);
  // Set at the height of the label above, so the notice appears over the popup's text and clear of
  // the buttons.
  panel.hintObject = ui::Notice(card, "NoAdvert", "").At(0, 74).Size(900, 210);
  panel.Buttons = BuildFailButtons(screen);
}

}  // namespace vx
