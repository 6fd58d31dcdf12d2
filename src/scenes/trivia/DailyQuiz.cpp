/*
 * Builds the daily quiz on the shared QuizScreen: options, three helps, the offers to play on
 * after a failure, missions and the end panel. The TriviaControl comes first, because the screen's
 * constructor already writes its clock, board and banner into it. The screen itself is a local
 * that lasts only for the build, so tap handlers are tied to the controller.
 */
#include "scenes/trivia/DailyQuiz.h"

#include "modes/daily/quiz/DailyItemButton.h"
#include "modes/daily/quiz/Option.h"
#include "platform/Strings.h"
#include "scenes/daily/QuizMissions.h"
#include "scenes/daily/ResultPopup.h"
#include "scenes/engagement/MissionBoard.h"
#include "scenes/kit/Adverts.h"
#include "scenes/trivia/QuizScreen.h"

namespace vx {
namespace {

constexpr Vec2 kOfferSize{820, 190};

template <class Button>
void BuildItem(const QuizScreen& screen, std::string name) {
  // Button here is the type of the help, not the widget. It needs an `offer` to take the advert
  // badge, which sits at the button's upper right.
  auto& button = screen.AddStockedHelp<Button>(std::move(name));
  const ui::Node advert = ui::Picture(button.object(), ui::Art("round", Tint::Violet)).Size(84, 88).At(70, 62);
  ui::Icon(advert, "video", 54).At(0, 5);
  button.offer = advert;
}

std::string MoreQuestions(int count) { return strings::Filled(Text("QuizMoreQuestions"), {std::to_string(count)}); }

ui::Node BuildPlayOn(const QuizScreen& screen, TriviaControl& quiz) {
  // Takes the place of the options and stays hidden until the controller, which gets it as
  // failBtn, shows it. Two buttons 190 high at 125 and -125 leave 60 between them.
  const ui::Node offers = ui::Group(screen.shell.content, "PlayOn").At(0, screen.layout.optionsY).Hidden();
  ui::Button(offers, "TryAgain_15", "video", MoreQuestions(TriviaControl::kDayQuestions), Tint::Green, kOfferSize)
      .At(0, 125)
      .OnTap(quiz, &TriviaControl::TryAgain_15)
      .As<Label>()
      .style.size = 60;
  const ui::Node buy =
      ui::Button(offers, "TryAgain_5", MoreQuestions(TriviaControl::kBoughtQuestions), Tint::Orange, kOfferSize);
  // The node was kept in `buy` because this chain ends in the label's style, while the price tag
  // below has to hang on the button.
  buy.At(0, -125).OnTap(quiz, &TriviaControl::TryAgain_5).As<Label>().style.size = 60;
  ui::PriceTag(buy, std::to_string(TriviaControl::kBoughtPrice)).At(0, -kOfferSize.y / 2).Scale(1.3f);
  return offers;
}

}  // namespace

void BuildDailyQuiz(Object& scene, const Theme& theme) {
  auto& quiz = scene.Add<TriviaControl>();
  // The last argument tells the layout whether to leave room for the helps, which moves the
  // options closer together: a pitch of 182 and not 215, before spare height is shared out.
  const QuizScreen screen(scene, theme, quiz, TriviaControl::isTestMode());
  screen.home.OnTap(quiz, &TriviaControl::BackToHome);
  screen.AddOptions<Option>();
  BuildItem<TriviaDeleteBtn>(screen, "TriviaDeleteBtn");
  BuildItem<TriviaRightBtn>(screen, "TriviaRightBtn");
  BuildItem<TriviaResetBtn>(screen, "TriviaResetBtn");
  quiz.itemParent = screen.helps;
  quiz.failBtn = BuildPlayOn(screen, quiz);
  BuildQuizMissions(screen.shell, theme);
  // The daily-quiz group has its own missions here, and no room under the board for a second button.
  if (!TriviaControl::isTestMode()) BuildMissions(screen.shell, theme, screen.layout.board.min + Vec2{50, 0});
  BuildEndPanel(screen.shell.popups, theme);
}

}  // namespace vx
