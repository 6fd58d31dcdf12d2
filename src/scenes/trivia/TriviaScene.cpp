/*
 * Assembles the trivia scene around one `TriviaModeCtrl`. The controller is added first, because
 * the screen, the helps and the options are built for it; the popups come last, since they take
 * their places from the finished screen. Handles to what the round changes later are stored in the
 * controller.
 */
#include "scenes/trivia/TriviaScene.h"

#include "modes/common/FailTextAnim.h"
#include "modes/trivia/QuickPassBtn.h"
#include "modes/trivia/TriviaModeBtn.h"
#include "modes/trivia/TriviaOption.h"
#include "modes/trivia/TriviaSuccessPanel.h"
#include "scenes/home/ModeButton.h"
#include "scenes/kit/Adverts.h"
#include "scenes/trivia/QuizScreen.h"
#include "scenes/trivia/TriviaPopups.h"
#include "shell/widgets/ButtonColor.h"

namespace vx {
namespace {

/// A help that shows its price, and turns grey once it is spent.
ButtonColor& BuildPricedHelp(const QuizScreen& screen, std::string name, QuizItem item,
                             void (TriviaModeCtrl::*use)(int price)) {
  // Read once, so the price on the tag is the one passed to the controller on a tap.
  const int price = PriceOf(item);
  const ui::Node button = screen.AddHelp(std::move(name), item);
  // Captures the method and the price by value, since the tap comes long after this builder has
  // returned. The controller is looked up at the tap.
  button.OnTap(screen.mode, [use, price] { (*TriviaModeCtrl::single.*use)(price); });
  ui::PriceTag(button, std::to_string(price));
  auto& look = button.Add<ButtonColor>();
  look.btnImg.push_back(button);
  // Taken from the button itself, as `AddHelp` has already given it its item's colour.
  look.normalbtn = {button.As<Image>().sprite};
  look.greybtn = {ui::Art("slab", Tint::Grey)};
  return look;
}

}  // namespace

void BuildTriviaScene(Object& scene, const Theme& theme) {
  auto& round = scene.Add<TriviaModeCtrl>();
  const QuizScreen screen(scene, theme, round, true);
  screen.home.OnTap(round, &TriviaModeCtrl::BackToHome);
  screen.AddOptions<TriviaOption>();

  round.deleteBtn = BuildPricedHelp(screen, "RemoveTwoOption", QuizItem::RemoveTwo, &TriviaModeCtrl::RemoveTwoOption);
  round.resetbtn = BuildPricedHelp(screen, "ChangeQuestion", QuizItem::Change, &TriviaModeCtrl::ChangeQuestion);
  auto& pass = screen.AddStockedHelp<QuickPassBtn>("QuickPassBtn");
  pass.offer = ui::PriceTag(pass.object(), std::to_string(QuickPassBtn::price()));

  round.successPanel = BuildTriviaSuccess(screen);
  BuildTriviaFail(screen);
  // The fail panel opens while the banner is still falling.
  round.failText->object().SetParent(screen.shell.overlay);
}

void BuildTriviaEntry(const Home& home) {
  BuildModeEntry<TriviaModeBtn>(home, 0, "TriviaModeBtn", "trivia", Text("TriviaMode"), Tint::Orange);
}

}  // namespace vx
