#include "scenes/result/ResultPopup.h"

#include "engine/motion/Animation.h"
#include "platform/Strings.h"
#include "riddle/board/Letter.h"
#include "riddle/level/nextbtn.h"
#include "riddle/result/AnswerLetters.h"
#include "riddle/result/EncourageText.h"
#include "riddle/result/Festivities.h"
#include "riddle/result/LevelRateTest.h"
#include "riddle/result/SuccessPanel.h"
#include "riddle/sentence/SentenceLayout.h"
#include "scenes/debug/TestPanel.h"
#include "scenes/kit/Rewards.h"
#include "scenes/result/Celebration.h"
#include "scenes/result/WordBoxes.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/RewardSlider.h"
#include "shell/popups/PanelManager.h"
#include "shell/widgets/ButtonAnim.h"

namespace vx {
namespace {

using enum AnimationClip::Channel;

/// Heights are from the middle of the card.
struct CardLayout {
  Vec2 size;
  float y;  ///< of the card on the screen
  float answerY;
  float answerHeight;
  float chestY;  ///< where the chest is opened
  float barY;
  float promptY;
  float buttonsY;
  float ratingY;
  Vec2 compactSize;  ///< beside the rating view
};

constexpr CardLayout kPlain{{940, 880}, 10, 180, 330, 175, -70, -290, -290, -545, {878, 842}};
constexpr CardLayout kRanked{{940, 1500}, -50, 540, 250, 505, -475, -630, -630, -310, {940, 1500}};
constexpr Vec2 kRankingArea{840, 810};

constexpr float kAnswerWidth = 850;
constexpr float kLetterZoom = 1.22f;
constexpr Vec2 kChoice{396, 160};

Animation& PlayWhenShown(ui::Node node, AnimationClip clip) {
  auto& animation = node.Add<Animation>(std::move(clip));
  animation.playsWhenShown = true;
  return animation;
}

/// Stands on its feet, since the bounce scales it from there.
ui::Node BuildFigure(Object& parent, float x, float facing) {
  const ui::Node figure = ui::Group(parent, "Figure").At(x, 0);
  ui::Picture(figure, "mascot/cheer").Pivot(0.5f, 0)->scale = {0.62f * facing, 0.62f};
  return figure;
}

/// Behind the card, along its upper edge.
ui::Node BuildFestivities(Object& parent, float top) {
  const ui::Node backdrop = ui::Group(parent, "Festivities").At(0, top);
  auto& festivities = backdrop.Add<Festivities>();
  festivities.lighting = BuildRays(backdrop, 1300).At(0, 60);
  BuildConfettiRain(backdrop).At(0, 120);
  const ui::Node figures = ui::Group(backdrop, "Figures").At(0, 66);
  festivities.lama1 = BuildFigure(figures, -245, 1);
  festivities.lama2 = BuildFigure(figures, 245, -1);
  return backdrop;
}

void BuildTitle(Object& card, SuccessPanel& panel, float top) {
  panel.crownSprite = {ui::Art("result/crown"), ui::Art("result/crown-failed")};
  panel.crown = ui::Picture(card, panel.crownSprite[0]).At(0, top + 140);

  const ui::Node ribbon = ui::Ribbon(card, "", Tint::Red, 820).At(0, top);
  panel.titleBanner = ribbon;
  panel.tbSprite = {ui::Art("ribbon", Tint::Red), ui::Art("ribbon", Tint::Grey)};
  panel.title_text = ribbon;
  const Object& caption = panel.title_text->object();
  panel.title_fail = ui::Heading(ribbon, "FAILED", 74, caption.size, LipOf(Tint::Grey)).At(0, caption.position.y);

  // The lettered picture is the title's echo, which swells and fades once the panel stands.
  const ui::Node echo = ui::Picture(ribbon, Sprite()).At(0, caption.position.y);
  PlayWhenShown(echo, {{{Scale, {{{0, 1}, {0.3f, 1}, {0.9f, 2.2f}}}},
                        {Opacity, {{{0, 0}, {0.29f, 0}, {0.3f, 0.8f}, {0.9f, 0}}}}}});
  panel.title = echo;
}

Object& BuildLetter(Object& parent) {
  const ui::Node tile = ui::Tile(parent, "", Tint::Green, 97).Named("Letter");
  auto& letter = tile.Add<Letter>();
  letter.keyText = tile;
  // Larger than on a key, so that a long answer stays legible.
  letter.keyText->style.size = 62;
  letter.keyText->object().size = {84, 0};
  return tile;
}

void BuildAnswer(Object& card, const Theme& theme, SuccessPanel& panel, const CardLayout& layout) {
  const ui::Node area = ui::Group(card, "Answer").Size(kAnswerWidth, layout.answerHeight).At(0, layout.answerY);
  panel.answerArea = area;
  panel.Stlayout = BuildWordBoxes(area, theme, WordBoxUse::Solved, kAnswerWidth / 0.7f);

  const ui::Node letters = ui::Group(area, "Letters").Size(0, layout.answerHeight / kLetterZoom).Scale(kLetterZoom);
  panel.wordPos = letters.Add<AnswerLetters>();
  panel.wordPos->keybtnpref = BuildLetter;
  panel.wordPos->star = BuildStarBurst;
}

ui::Node BuildNextLook(Object& button, Tint tint) {
  const ui::Node look = ui::Picture(button, ui::Art("slab", tint)).Size(kChoice.x, kChoice.y);
  ui::Heading(look, Text("Next"), 62, {kChoice.x - 56, 110}, LipOf(tint)).At(0, ui::FaceOf(look));
  return look;
}

void BuildChoices(Object& card, SuccessPanel& panel, float y) {
  const ui::Node next = ui::Group(card, "NextLevel").Size(kChoice.x, kChoice.y).At(0, y);
  const ui::Node body = ui::Group(next, "Body");
  auto& button = next.Add<nextbtn>();
  next.OnTap(button, &nextbtn::OnClick).Add<ButtonAnim>().target = body;
  button.BtnNext_Green = BuildNextLook(body, Tint::Green);
  button.BtnNext_Red = BuildNextLook(body, Tint::Red);
  panel.nextbtn_ = button;

  const std::string offer = strings::Filled(Text("ResultGetCoins"), {std::to_string(SuccessPanel::kAdvertCoins)});
  const ui::Node advert = ui::Button(card, "OnAdClick", "video", offer, Tint::Green, kChoice)
                              .At(210, y)
                              .With<Animation>(AnimationClip{{{Scale, {{{0, 1}, {0.45f, 1.05f}, {0.9f, 1}}}}}, true})
                              .OnTap(panel, &SuccessPanel::OnAdClick);
  advert.Outlined(kInk);
  ui::Coin(advert, 76).At(kChoice.x / 2 - 24, kChoice.y / 2 - 10);
  panel.adbtn = advert;
  panel.adbtnsprite = ui::Art("slab", Tint::Green);
  panel.adbtn_x = ui::Art("slab", Tint::Grey);
}

void BuildProgress(Object& card, SuccessPanel& panel, const CardLayout& layout) {
  panel.rewardSlider = ui::RewardBar(card, {-50, layout.barY}, 660);
  const ui::Node line = ui::Label(card, "", 48, {800, 130}).Wrapped().At(0, layout.barY);
  panel.encourageText = line.Add<EncourageText>();
  panel.encourageText->text = line;

  const ui::Node stand = ui::Group(card, "ChestStand").At(0, layout.chestY);
  const ui::Node prompt = ui::Group(stand, "ChestPrompt");
  ui::Picture(prompt, "ui/glow").Size(620, 520).Colored(Color::Hex(0xffd84a));
  panel.boxAnim = ui::Chest(stand, {320, layout.barY - layout.chestY + 14}, 0.46f);
  const ui::Node words = ui::Heading(prompt, Text("ResultOpenChest"), 46, {800, 70}, LipOf(Tint::Orange));
  PlayWhenShown(words.At(0, layout.promptY - layout.chestY), {{{Scale, {{{0, 1}, {0.5f, 1.05f}, {1, 1}}}}}, true});
  panel.chestPrompt = prompt;
}

LevelRateTest::Thumb BuildThumb(ui::Node button, Tint given) {
  return {button, button.As<Image>().sprite, ui::Art("slab", given), button->position.x};
}

void BuildRating(Object& card, SuccessPanel& panel, ui::Node frame, const CardLayout& layout) {
  const ui::Node view = ui::Picture(card, "ui/card").Size(878, 220).At(0, layout.ratingY).Hidden();
  auto& rating = view.Add<LevelRateTest>();
  rating.panel = frame;
  rating.small_x = layout.compactSize.x;
  rating.small_y = layout.compactSize.y;
  rating.chest = panel.boxAnim;
  rating.smallChestY = panel.boxAnim->smallPlace.y;
  rating.text = ui::Label(view, "", 42, {460, 130}).Wrapped().At(-160, 12);

  const ui::Node thumbs = ui::Group(view, "Thumbs").At(250, 8);
  rating.likeimg = BuildThumb(
      ui::IconButton(thumbs, "Like", "like", Tint::Blue).At(-72, 0).OnTap(panel, &SuccessPanel::Like), Tint::Green);
  rating.dislikeimg = BuildThumb(
      ui::IconButton(thumbs, "Dislike", "dislike", Tint::Blue).At(72, 0).OnTap(panel, &SuccessPanel::Dislike),
      Tint::Red);
  panel.levelratetest = rating;
}

SuccessPanel& BuildCard(Object& popups, const Theme& theme, const CardLayout& layout, bool withRanking) {
  const ui::Node card = ui::Group(popups, "SuccessPanel").At(0, layout.y);
  auto& panel = card.Add<SuccessPanel>();
  const float top = layout.size.y / 2;
  panel.animObject = BuildFestivities(card, top);
  const ui::Node frame = ui::Picture(card, "ui/card").Size(layout.size.x, layout.size.y);
  BuildTitle(card, panel, top);
  if (withRanking) panel.rankingPanel = ui::Group(card, "Ranking").Size(kRankingArea.x, kRankingArea.y).Hidden();
  BuildChoices(card, panel, layout.buttonsY);
  BuildAnswer(card, theme, panel, layout);
  BuildProgress(card, panel, layout);
  BuildRating(card, panel, frame, layout);
  return panel;
}

void AddSwitch(TestPanel& tools, std::string name, std::string label, bool SuccessPanel::*flag) {
  tools.Option(
      std::move(name), std::move(label), [flag] { return *SuccessPanel::single.*flag; },
      [flag] { *SuccessPanel::single.*flag ^= true; });
}

}  // namespace

void BuildResultPopup(const ui::ShellParts& shell, const Theme& theme) {
  BuildCard(shell.popups, theme, kPlain, false);
}

void BuildMainResultPopups(const ui::ShellParts& shell, const Theme& theme) {
  SuccessPanel& plain = BuildCard(shell.popups, theme, kPlain, false);
  SuccessPanel& ranked = BuildCard(shell.popups, theme, kRanked, true);
  plain.inMainSequence = ranked.inMainSequence = true;
  shell.panels.successPanel_normal = plain;
  shell.panels.successPanel_rank = ranked;
}

void AddResultOptions(TestPanel& tools) {
  tools.Section("Level complete");
  AddSwitch(tools, "SetRate", "Rating view", &SuccessPanel::showsRate);
  AddSwitch(tools, "SuccessPanelIn", "Old entrance", &SuccessPanel::usesOldEntrance);
}

}  // namespace vx
