/*
 * Puts the daily missions on screen: a board among the popups, the buttons that open it, and a
 * toast. The home gets two buttons of different size on one shared board, while other screens get
 * one. Chests and rows are created once, in the order of MissionControl's tables, with their texts
 * left empty for the components to fill. The keeper of the missions is built apart from the board
 * and is given the toast's builder as a function.
 */
#include "scenes/engagement/MissionBoard.h"

#include "analytics/experiments/activitybtntest.h"
#include "core/language/ArabicText.h"
#include "engagement/missions/ActivityAdBox.h"
#include "engagement/missions/ActivityBox.h"
#include "engagement/missions/ActivityBtn.h"
#include "engagement/missions/MissionItem.h"
#include "engagement/missions/TopToast.h"
#include "engine/Resources.h"
#include "engine/ui/ScrollView.h"
#include "scenes/home/Home.h"
#include "scenes/kit/MilestoneChests.h"
#include "scenes/letters/LetterScreen.h"
#include "scenes/overlays/Toasts.h"
#include "shell/UITheme.h"

namespace vx {
namespace {

constexpr Vec2 kCardSize{990, 1340};
constexpr float kBarY = 455;
constexpr float kBarWidth = 730;
constexpr Vec2 kRowSize{900, 180};
constexpr float kRowPitch = 192;
/// The half row at its end tells the player that there are more.
constexpr float kListHeight = 4.65f * kRowPitch;
constexpr float kListY = -152;
constexpr float kSlideIn = 70;

std::vector<Sprite> TierIcons() { return Resources::Get().LoadFrames("missions/tier"); }

void BuildActivityBar(Object& body, MissionPanel& panel) {
  const auto [track, fill] = ui::ProgressBar(body, Tint::Violet, kBarWidth);
  panel.Activity_slider = fill;
  // An Arabic reader takes the bar from the right.
  const float direction = ReadingDirection();
  track.At(-5 * direction, kBarY);
  fill->scale.x = direction;
  // Positions are worked out for a bar that fills from the left, and each is multiplied by the
  // direction when it is used. That mirrors the icon and the chests together with the fill.
  const float left = -fill->size.x / 2;
  ui::Picture(track, "missions/activity").At(direction * (left - 26), 0);
  for (int i = 0; i < std::ssize(MissionControl::reward_points); ++i) {
    const int points = MissionControl::reward_points[i];
    // A chest stands where the fill ends when the activity equals its points. Half of max_Activity
    // lands at 0, the middle of the track, and the full amount at the far end.
    const float along = left + fill->size.x * static_cast<float>(points) / MissionControl::max_Activity;
    const Vec2 place{direction * along, 14};
    auto& chest = ui::MilestoneChests<ActivityBox, ActivityAdBox>(track, place, points);
    // The two indexes differ on purpose of use: the chest counts from 1 and its ad box from 0, so
    // the first pair holds 1 and 0.
    chest.index = i + 1;
    chest.adBox->index = i;
    panel.Boxes.emplace_back(chest);
    panel.AdBoxes.push_back(chest.adBox);
  }
}

void BuildRowButton(ui::Node row, MissionItem& item) {
  const ui::Node button = ui::Button(row, "OnMissionClick", Text("MissionGo"), Tint::Orange, {190, 130});
  item.button = button.At(338, -4).OnTap(item, &MissionItem::OnClick);
  item.go = button.As<Label>().object();
  // Both checks and the label share the face of the button, and none of them is hidden here. The
  // item holds all three, along with a slab in each colour, and has to choose what shows.
  item.gou = ui::Icon(button, "check").At(0, ui::FaceOf(button));
  item.gou_grey = ui::Icon(button, "check").At(0, ui::FaceOf(button)).Colored(LipOf(Tint::Grey));
  item.button_orange = ui::Art("slab", Tint::Orange);
  item.button_green = ui::Art("slab", Tint::Green);
  item.button_grey = ui::Art("slab", Tint::Grey);
}

// Sets up one row with its item. The tier icons must be loaded before the picture is made, because
// it starts with the first of them, so the folder must hold at least one frame.
MissionItem& BuildRow(Object& list) {
  constexpr float kLowerLine = -42;
  const ui::Node row = ui::Picture(list, "ui/inset").Named("Mission").Size(kRowSize.x, kRowSize.y);
  auto& item = row.Add<MissionItem>();
  item.icon_level = TierIcons();
  item.icon = ui::Picture(row, item.icon_level.front()).At(-368, 0);
  item.mission_name = ui::Label(row, "", 42, {520, 92}).At(-28, 38).Aligned(Align::Left).Wrapped();

  const auto [track, fill] = ui::ProgressBar(row, Tint::Blue, 340);
  fill->scale.x = ReadingDirection();  // an Arabic reader's bar fills from the right
  item.slider = fill;
  // At returns the track itself, so the heading becomes a child of the track and moves with it. It
  // does not hang on the fill, whose scale of -1 for an Arabic reader would mirror the digits.
  item.progress = ui::Heading(track.At(-120, kLowerLine), "", 38, {300, 56}, kInk);
  ui::Picture(row, "missions/activity").Size(60, 60).At(98, kLowerLine);
  item.reward = ui::Label(row, "", 40, {104, 56}).At(184, kLowerLine).Aligned(Align::Left);
  BuildRowButton(row, item);
  return item;
}

MissionPanel& BuildBoard(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("MissionsTitle"), kCardSize);
  auto& panel = card.Add<MissionPanel>();
  // The bar and the list hang on this group, while the close button hangs on the card. Moving the
  // body therefore leaves the button where it is.
  const ui::Node body = ui::Group(card, "Body").At(0, kSlideIn);
  panel.body = body;
  BuildActivityBar(body, panel);

  const auto [view, rows] = ui::ScrollList(body, {kRowSize.x, kListHeight}, 1, {kRowSize.x, kRowPitch});
  panel.list = view.At(0, kListY);
  // The index of an item is the number of its row from the top. Rows are 180 high on a pitch of
  // 192, which leaves a gap of 12.
  for (int row = 0; row < MissionControl::mission_num; ++row) panel.MissionItems.emplace_back(BuildRow(rows));
  ui::CloseButton(card).At(kCardSize.x / 2 - 30, kCardSize.y / 2 - 20).OnTap(panel, &MissionPanel::Close);
  return panel;
}

// The button keeps the panel it opens, so the board has to be built first. Its dot starts hidden.
ui::Node BuildButton(Object& parent, const Theme& theme, MissionPanel& panel, Vec2 size) {
  const ui::Node slab = ui::IconButton(parent, "OpenMissionPanel", "missions", theme.accent, size);
  auto& button = slab.Add<ActivityBtn>();
  button.missionPanel = panel;
  button.bubble = ui::Dot(slab).Hidden();
  // A few swings, then a rest upright.
  button.ease = {{{0, 0}, {0.06f, 1}, {0.14f, -1}, {0.22f, 1}, {0.3f, -0.6f}, {0.36f, 0}, {1, 0}}};
  return slab.OnTap(button, &ActivityBtn::OnClick);
}

Object& BuildToast(Object& canvas) {
  const ui::Node root = ui::Group(canvas, "TopToast");
  auto& toast = root.Add<TopToast>();
  toast.levelSprite = TierIcons();
  const ui::Node content = BuildToastContent(BuildToastCard(toast), toast.levelSprite.front(), "");
  // The content was made from a sprite and a text in one node, and both fields take their part
  // from it.
  toast.level = content;
  toast.text = content;
  toast.text->style.size = 46;
  // No theme is passed to this function, so the accent is that of the theme in use when the toast
  // is built.
  const ui::Node badge = ui::Picture(content, ui::Art("round", Theme::Of(UITheme::themeID()).accent)).Scale(0.9f);
  ui::Icon(badge.At(ToastEnd(), -4), "check", 66).At(0, ui::FaceOf(badge));
  return root;
}

}  // namespace

void BuildMissions(const Home& home) {
  MissionPanel& panel = BuildBoard(home.shell.popups, home.theme);
  const ui::Node place = home.PlaceSide(ui::Group(home.shell.content, "Missions"), 1);
  const ui::Node small = BuildButton(place, home.theme, panel, {104, 112});
  const ui::Node large = BuildButton(place, home.theme, panel, {120, 132});
  // Both sizes stand at the same place and both are handed to the experiment, which has to leave
  // one of them showing.
  auto& experiment = place.Add<activitybtntest>();
  experiment.btn1 = small;
  experiment.btn2 = large;
}

void BuildMissions(const LetterScreen& screen) {
  BuildMissions(screen.shell, screen.theme, screen.layout.LeftCorner());
}

void BuildMissions(const ui::ShellParts& shell, const Theme& theme, Vec2 place) {
  MissionPanel& panel = BuildBoard(shell.popups, theme);
  BuildButton(shell.content, theme, panel, {112, 120}).At(place.x, place.y);
}

Object& BuildMissionControl(Object& root) {
  const ui::Node keeper = ui::Group(root, "MissionControl");
  // The function is stored and not called, so no toast exists until the keeper asks for one and
  // supplies the canvas.
  keeper.Add<MissionControl>().toast = BuildToast;
  return keeper;
}

}  // namespace vx
