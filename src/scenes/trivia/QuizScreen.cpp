#include "scenes/trivia/QuizScreen.h"

#include <algorithm>

#include "core/language/ArabicText.h"
#include "engine/scene/Stage.h"
#include "modes/common/Clock.h"
#include "modes/common/FailTextAnim.h"
#include "modes/daily/quiz/TriviaControl.h"
#include "modes/trivia/QuizFeedback.h"
#include "modes/trivia/QuizItemButton.h"
#include "scenes/kit/Adverts.h"
#include "scenes/letters/LetterScreen.h"
#include "scenes/timed/Countdown.h"
#include "services/ads/ADController.h"
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

constexpr float kLampHeight = 44;
/// The time-up banner's scale over the helps, and how far above their centre it lands: the helps reach from 88 below
/// it, under their price tags, to 102 above, over their badges.
constexpr Vec2 kBannerOverHelps{1.18f, 12};
/// The bar of helps moves down by this share of a screen's spare height.
constexpr float kHelpsShare = 0.86f;

struct HelpLook {
  const char* icon;
  Tint tint;
  float x;
};
/// In the order of QuizItem.
constexpr HelpLook kHelps[]{
    {"trash", Tint::Red, -260}, {"skip", Tint::Orange, 260}, {"check", Tint::Green, 0}, {"check", Tint::Green, 0}};

float BannerHeight() {
  return static_cast<float>(ADController::_instance->GetBannerHeight()) / Stage::Get().viewport.PixelsPerUnit();
}

AnimationClip Shudder() {
  return {{{AnimationClip::Channel::X, {{{0, 0}, {0.05f, -26}, {0.13f, 22}, {0.21f, -14}, {0.29f, 7}, {0.36f, 0}}}}}};
}

Emitter Stars() {
  return {.sprite = ui::Art("ui/star"),
          .burst = 22,
          .area = {760, 80},
          .life = {0.45f, 0.8f},
          .speed = {350, 900},
          .direction = {20, 160},
          .scale = {0.25f, 0.6f},
          .spin = {-360, 360},
          .gravity = 1500};
}

/// The owl, a lamp for each question and their count, in a row over the board.
void BuildProgress(const QuizScreen& screen, QuizFeedback& feedback) {
  const float width = screen.layout.board.Size().x;
  const ui::Node row = ui::Group(screen.shell.content, "Progress").At(0, screen.layout.progressY);

  feedback.thinking = ui::Art("mascot/think");
  feedback.cheering = ui::Art("mascot/cheer");
  feedback.sad = ui::Art("mascot/sad");
  // An Arabic reader takes the row, and the lamps in it, from the right.
  const float direction = ReadingDirection();
  const ui::Node perch = ui::Group(row, "Perch").At(direction * (100 - width / 2), -64).Scale(0.42f);
  feedback.mascot = ui::Picture(perch, feedback.thinking).Pivot(0.5f, 0);

  const ui::Node pill =
      ui::Picture(row, "ui/pill").Size(width - 190, 80).At(direction * 95, 0).Colored(screen.theme.well);
  screen.mode.progressBar = pill;
  screen.mode.questionJindu = ui::Heading(pill, "", 46, {170, 66}, screen.theme.outline)
                                  .Named("questionJindu")
                                  .At(direction * (pill->size.x / 2 - 108), 1);
  const ui::Node track = ui::Group(pill, "Lamps").Size(pill->size.x - 236, kLampHeight).At(direction * -100, 0);
  track->scale.x = direction;
  feedback.track = track;
  std::ranges::transform(std::array{Tint::Grey, Tint::Orange, Tint::Green, Tint::Red, Tint::Blue}, feedback.lampSprites,
                         [](Tint tint) { return ui::Art("fill", tint); });
  for (int i = 0; i < TriviaControl::kDayQuestions; ++i) {
    feedback.lamps.push_back(
        ui::Picture(track, feedback.lampSprites[QuizFeedback::Earlier]).Size(0, kLampHeight).Hidden());
  }
}

void BuildBoard(const QuizScreen& screen, QuizFeedback& feedback) {
  const Rect& area = screen.layout.board;
  const ui::Node board = ui::Board(screen.shell.content, screen.theme, area.Size()).Named("Board");
  feedback.shudder = board.At(0, area.Centre().y).Add<Animation>(Shudder());
  screen.mode.QuestionText = QuestionLabel(board).Size(area.Size().x - 130, area.Size().y - 110);
}

}  // namespace

QuizLayout QuizLayout::For(const Rect& screen, float bannerHeight, bool hasHelps) {
  // The helps are the lowest row, and rise by all that a banner is taller than usual.
  const float spare =
      screen.Size().y - Viewport::kReferenceSize.y - std::max(0.0f, bannerHeight - ui::kBannerHeight) / kHelpsShare;
  const auto down = [&](float units, float shareOfSpare) { return screen.max.y - units - spare * shareOfSpare; };
  const float halfWidth = std::min(screen.max.x - 50, 590.0f);
  return {.progressY = down(290, 0.1f),
          .board = {{-halfWidth, down(hasHelps ? 790 : 930, 0.4f)}, {halfWidth, down(348, 0.1f)}},
          .optionsY = down(hasHelps ? 1174 : 1320, 0.62f),
          .optionPitch = (hasHelps ? 182 : 215) + spare * 0.06f,
          .helpsY = down(1648, kHelpsShare)};
}

QuizScreen::QuizScreen(Object& scene, const Theme& theme, QuizMode& mode, bool hasHelps)
    : theme(theme),
      mode(mode),
      shell(ui::Shell(scene, theme)),
      layout(QuizLayout::For(ui::Screen(), BannerHeight(), hasHelps)),
      home(ui::CornerButton(shell.content, theme, "BackToHome", "home")),
      helps(ui::Group(shell.content, "Helps").At(0, layout.helpsY)),
      hasHelps_(hasHelps) {
  auto& feedback = shell.content.Add<QuizFeedback>();
  mode.feedback = feedback;
  feedback.flash =
      ui::Picture(shell.background, "ui/glow").Size(2400, 2200).At(0, layout.optionsY).Colored(kClearWhite);
  feedback.rightFlash = Color::Hex(0x9dff4a);
  feedback.wrongFlash = Color::Hex(0xff2018);

  mode.clockTime = BuildClock(shell).text->object().parent();
  BuildProgress(*this, feedback);
  BuildBoard(*this, feedback);
  optionArea_ = &shell.content->AddChild("OptionArea");
  feedback.stars = ui::Group(shell.content, "Stars").With<Particles>(Stars());
  // The helps are of no more use by then, and a revealed answer stays in sight. Over the helps the banner is a little
  // larger, to hide them whole with their badges and price tags.
  mode.failText = hasHelps ? BuildFailBanner(shell, layout.helpsY + kBannerOverHelps.y, kBannerOverHelps.x)
                           : BuildFailBanner(shell, layout.optionsY);
  mode.comingSoon = ui::Notice(shell.overlay, "ComingSoon", Text("ComingSoon")).At(0, 60);
}

void QuizScreen::Place(OptionGroup& options) const {
  // The column has room for four, of which the last may be out of use.
  options.object().position.y = layout.optionsY - (hasHelps_ ? 0 : layout.optionPitch / 2);
  mode.OptionsList = options;
}

ui::Node QuizScreen::AddHelp(std::string name, QuizItem item) const {
  const HelpLook& look = kHelps[static_cast<int>(item)];
  return ui::IconButton(helps, std::move(name), look.icon, look.tint, {176, 160}).At(look.x, 0);
}

void QuizScreen::AddBadge(QuizItemButton& button) {
  const ui::Node badge = ui::StockBadge(button.object());
  button.corn = badge;
  button.nums = badge;
}

}  // namespace vx
