/*
 * Builds the level-complete card from a table of measures, once in a plain form and once in a
 * taller form with a ranking. BuildCard adds the SuccessPanel first, then each helper builds one
 * part and stores it in the panel's fields, so the controller works on exactly what it was handed
 * here. The parts are siblings on one card, and their order of creation matters both for what
 * covers what and for the fields that later parts read. The debug switches take another path and
 * act on whichever panel is current when they are used.
 */
#include "scenes/result/ResultPopup.h"

#include "engagement/ranking/RankingPanel.h"
#include "engine/motion/Animation.h"
#include "platform/Strings.h"
#include "riddle/board/Letter.h"
#include "riddle/level/nextbtn.h"
#include "riddle/result/AnswerLetters.h"
#include "riddle/result/EncourageText.h"
#include "riddle/result/LevelRateTest.h"
#include "riddle/result/SuccessPanel.h"
#include "riddle/sentence/SentenceLayout.h"
#include "scenes/debug/TestPanel.h"
#include "scenes/engagement/RankingList.h"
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
  // Half of the height is also the upper edge, on which ribbon and festivities are placed: 450 on
  // the plain card, 750 on the ranked one.
  Vec2 size;
  float y;       ///< of the card on the screen
  Vec2 figures;  ///< the feet of the right one, from the middle of the upper edge
  float figureScale;
  float answerY;
  float answerHeight;
  float chestY;  ///< where the chest is opened
  // Shared by the reward bar and the encouraging line, which lie on the same spot.
  float barY;
  float promptY;
  float buttonsY;
  float ratingY;
  Vec2 compactSize;  ///< beside the rating view
  bool hasRanking = false;
};

// The compact height belongs with `ratingY`. A frame 842 high ends 421 below its middle, and the
// rating view, 220 high at -545, begins at -435, which leaves a gap of 14 as long as the frame
// stays centred. Change one and the other has to follow.
constexpr CardLayout kPlain{.size = {940, 900},
                            .y = 10,
                            .figures = {245, 66},
                            .figureScale = 0.62f,
                            .answerY = 190,
                            .answerHeight = 330,
                            .chestY = 180,
                            .barY = -60,
                            .promptY = -152,
                            .buttonsY = -290,
                            .ratingY = -545,
                            .compactSize = {940, 842}};
// Here the compact size equals the full one, since the rating view, from -385 to -165, lies within
// the card and needs no room below it.
constexpr CardLayout kRanked{.size = {940, 1500},
                             .y = -50,
                             .figures = {455, -12},
                             .figureScale = 0.42f,
                             .answerY = 540,
                             .answerHeight = 250,
                             .chestY = 180,
                             .barY = -475,
                             .promptY = -130,
                             .buttonsY = -630,
                             .ratingY = -275,
                             .compactSize = {940, 1500},
                             .hasRanking = true};

constexpr float kRankingY = 18;
constexpr float kAnswerWidth = 850;
constexpr float kLetterZoom = 1.22f;
constexpr Vec2 kChoice{396, 160};

Animation& PlayWhenShown(ui::Node node, AnimationClip clip) {
  auto& animation = node.Add<Animation>(std::move(clip));
  animation.playsWhenShown = true;
  return animation;
}

void BuildTitle(Object& card, SuccessPanel& panel, float top) {
  panel.crownSprite = {ui::Art("result/crown"), ui::Art("result/crown-failed")};
  // In both pairs of sprites the first is for a passed level and the second for a failed one. The
  // card is built in the passed form.
  panel.crown = ui::Picture(card, panel.crownSprite[0]).At(0, top + 140);

  const ui::Node ribbon = ui::Ribbon(card, "", Tint::Red, 820).At(0, top);
  panel.titleBanner = ribbon;
  panel.tbSprite = {ui::Art("ribbon", Tint::Red), ui::Art("ribbon", Tint::Grey)};
  panel.title_text = ribbon;
  // The failed heading and the echo take their height from this caption, so that all of them lie
  // on the same line of the ribbon.
  const Object& caption = panel.title_text->object();
  panel.title_fail = ui::Heading(ribbon, "FAILED", 74, caption.size, LipOf(Tint::Grey)).At(0, caption.position.y);

  // The lettered picture is the title's echo, which swells and fades once the panel stands.
  const ui::Node echo = ui::Picture(ribbon, Sprite()).At(0, caption.position.y);
  // Invisible for the first 0.3 seconds, then there at once: the opacity keys at 0.29 and 0.3 are
  // so close that no fade-in is seen. From there it grows to 2.2 while it fades out. With even
  // steps between the keys, it stands at scale 1.6 and opacity 0.4 after 0.6 seconds.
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
  // The rows may be wider than the area: 850 / 0.7 is about 1214, which comes back to 850 once the
  // rows are drawn at a scale of 0.7.
  panel.Stlayout = BuildWordBoxes(area, theme, WordBoxUse::Solved, kAnswerWidth / 0.7f);

  // The height is divided by the zoom that is then applied, so the group still covers
  // `answerHeight` on the card: 330 becomes about 270 and is drawn as 330 again.
  const ui::Node letters = ui::Group(area, "Letters").Size(0, layout.answerHeight / kLetterZoom).Scale(kLetterZoom);
  panel.wordPos = letters.Add<AnswerLetters>();
  // Both fields take functions, not finished objects, so each call makes a new tile or burst under
  // the parent it is given.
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
  // The tap belongs to the outer group while the animation is aimed at Body, which holds the
  // visible looks.
  next.OnTap(button, &nextbtn::OnClick).Add<ButtonAnim>().target = body;
  // Both looks lie on the same spot and neither is hidden here; the button holds the two so that
  // it can choose between them.
  button.BtnNext_Green = BuildNextLook(body, Tint::Green);
  button.BtnNext_Red = BuildNextLook(body, Tint::Red);
  panel.nextbtn_ = button;

  // The number is read from the panel's constant, so the caption follows when that changes.
  const std::string offer = strings::Filled(Text("ResultGetCoins"), {std::to_string(SuccessPanel::kAdvertCoins)});
  const ui::Node advert = ui::Button(card, "OnAdClick", "video", offer, Tint::Green, kChoice)
                              .At(210, y)
                              .With<Animation>(AnimationClip{{{Scale, {{{0, 1}, {0.45f, 1.05f}, {0.9f, 1}}}}}, true})
                              .OnTap(panel, &SuccessPanel::OnAdClick);
  advert.Outlined(kInk);
  // Centred at (174, 70), just inside the button's upper right corner at (198, 80).
  ui::Coin(advert, 76).At(kChoice.x / 2 - 24, kChoice.y / 2 - 10);
  panel.adbtn = advert;
  panel.adbtnsprite = ui::Art("slab", Tint::Green);
  panel.adbtn_x = ui::Art("slab", Tint::Grey);
}

void BuildProgress(Object& card, SuccessPanel& panel, const CardLayout& layout) {
  // Shifted 50 to the left, which leaves the right end to the small chest at x = 320.
  panel.rewardSlider = ui::RewardBar(card, {-50, layout.barY}, 660);
  const ui::Node line = ui::Label(card, "", 48, {800, 130}).Wrapped().At(0, layout.barY);
  panel.encourageText = line.Add<EncourageText>();
  panel.encourageText->text = line;

  // Children of the stand count from the chest's height, so measures from the card's middle are
  // reduced by `chestY`. On the plain card the prompt's words come to -152 - 180 = -332, and the
  // chest's place at the bar to -60 - 180 + 14 = -226, which is 14 above the bar.
  const ui::Node stand = ui::Group(card, "ChestStand").At(0, layout.chestY);
  panel.chestPrompt = BuildChestPrompt(stand, layout.promptY - layout.chestY);
  panel.boxAnim = ui::Chest(stand, {320, layout.barY - layout.chestY + 14}, 0.46f);
}

LevelRateTest::Thumb BuildThumb(ui::Node button, Tint given) {
  // Records the button's sprite and x as they are now, so the button must have its final art and
  // place before it is passed in.
  return {button, button.As<Image>().sprite, ui::Art("slab", given), button->position.x};
}

void BuildRating(Object& card, SuccessPanel& panel, ui::Node frame, const CardLayout& layout) {
  const ui::Node view = ui::Picture(card, "ui/card").Size(layout.size.x, 220).At(0, layout.ratingY).Hidden();
  auto& rating = view.Add<LevelRateTest>();
  rating.panel = frame;
  rating.small_x = layout.compactSize.x;
  rating.small_y = layout.compactSize.y;
  // Needs the chest from BuildProgress, so that has to run first.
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

SuccessPanel& BuildCard(Object& popups, const Theme& theme, const CardLayout& layout) {
  const ui::Node card = ui::Group(popups, "SuccessPanel").At(0, layout.y);
  auto& panel = card.Add<SuccessPanel>();
  // Built before the frame, so that the card covers the lower part of rays and figures.
  panel.animObject = BuildFestivities(card, layout.size.y / 2, layout.figures, layout.figureScale);
  const ui::Node frame = ui::Picture(card, "ui/card").Size(layout.size.x, layout.size.y);
  BuildTitle(card, panel, layout.size.y / 2);
  // On the plain card `rankingPanel` is left unset.
  if (layout.hasRanking) panel.rankingPanel = BuildRankingList(card, kRankingY);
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

// The panel is not entered in the panel manager, and `inMainSequence` keeps its default.
void BuildResultPopup(const ui::ShellParts& shell, const Theme& theme) { BuildCard(shell.popups, theme, kPlain); }

void BuildMainResultPopups(const ui::ShellParts& shell, const Theme& theme) {
  SuccessPanel& plain = BuildCard(shell.popups, theme, kPlain);
  SuccessPanel& ranked = BuildCard(shell.popups, theme, kRanked);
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
