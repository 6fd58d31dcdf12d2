/*
 * Builds the popup that lists the quiz's missions, one row for each entry of kQuizMissions, and
 * the top bar button that goes with it. The code only lays out parts and hands them to components:
 * a DailyMissionItem gets the labels, bar and buttons of its row, DailyMission gets the rows, and
 * DailyMissionEnter gets the button's dot and shake. Texts that depend on a mission's state start
 * empty.
 */
#include "scenes/daily/QuizMissions.h"

#include "core/language/ArabicText.h"
#include "modes/daily/missions/DailyMission.h"
#include "modes/daily/missions/DailyMissionEnter.h"
#include "modes/daily/missions/DailyMissionItem.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/MilestoneChests.h"

namespace vx {
namespace {

constexpr Vec2 kCardSize{990, 1380};
constexpr Vec2 kRowSize{910, 190};
// The row height of 190 and a gap of 12.
constexpr float kRowPitch = 202;
constexpr Vec2 kButtonSize{190, 124};
constexpr float kButtonX = 345;
constexpr float kLowerLine = -40;

/// In the colours of the quiz's own item buttons.
ui::Node ItemBadge(Object& parent, const QuizMission::Reward& reward) {
  // Remove is tested before change, so a reward with both gets the trash badge, and one with
  // neither gets the green check.
  const auto [icon, tint] = reward.remove   ? std::pair{"trash", Tint::Red}
                            : reward.change ? std::pair{"skip", Tint::Orange}
                                            : std::pair{"check", Tint::Green};
  const ui::Node badge = ui::Picture(parent, ui::Art("round", tint)).Size(60, 63);
  ui::Icon(badge, icon, 38).At(0, 4);
  return badge;
}

void BuildReward(ui::Node row, DailyMissionItem& item, const QuizMission::Reward& reward) {
  ui::Coin(row, 54).At(8, kLowerLine);
  item.cointext = ui::Label(row, "", 36, {80, 50}).At(78, kLowerLine).Aligned(Align::Left);
  const ui::Node items = ui::Group(row, "Items").At(152, kLowerLine);
  ItemBadge(items, reward);
  item.itemtext = ui::Label(items, "", 36, {58, 50}).At(62, 0).Aligned(Align::Left);
}

DailyMissionItem& BuildRow(Object& card, const QuizMission& mission) {
  const ui::Node row = ui::Picture(card, "ui/inset").Size(kRowSize.x, kRowSize.y);
  // Rows hang from the top of the card by the mission's own index: 0 lies at 690 - 190 = 500, 1 at
  // 298. Two missions with the same index would cover each other.
  auto& item = row.At(0, kCardSize.y / 2 - 190 - kRowPitch * mission.index).Add<DailyMissionItem>();
  item.icon_list = {ui::Art("daily/period/0"), ui::Art("daily/period/1"), ui::Art("daily/period/2")};
  item.icon = ui::Picture(row, item.icon_list[0]).At(-370, 26);
  item.refreshTime = ui::Label(row, "", 34, {150, 46}).At(-370, -58);
  item.mission_name = ui::Label(row, "", 38, {530, 92}).At(-20, 42).Aligned(Align::Left).Wrapped();

  const auto [track, fill] = ui::ProgressBar(row, Tint::Green, 250);
  fill->scale.x = ReadingDirection();  // an Arabic reader's bar fills from the right
  item.progressImg = fill;
  item.progress = ui::Label(track.At(-160, kLowerLine), "", 36, {220, 52}).Outlined(kWhite);
  BuildReward(row, item, mission.reward);

  // This button, the claim button and the grey check lie on the same spot and none is hidden here,
  // so which one a player sees is left to the item that holds them.
  item.gobtn = ui::Button(row, "Go", Text("QuizMissionGo"), Tint::Orange, kButtonSize)
                   .At(kButtonX, -4)
                   .OnTap(item, &DailyMissionItem::Go);
  item.getbtn = ui::Button(row, "OnClickReward", Text("Claim"), Tint::Green, kButtonSize)
                    .At(kButtonX, -4)
                    .OnTap(item, &DailyMissionItem::OnClickReward);
  const ui::Node done = ui::Picture(row, ui::Art("slab", Tint::Grey)).Size(kButtonSize.x, kButtonSize.y);
  ui::Icon(done, "check").At(0, ui::FaceOf(done));
  item.greybtn = done.At(kButtonX, -4);
  return item;
}

void BuildEntry(const ui::ShellParts& shell, const Theme& theme) {
  const ui::Node button = ui::IconButton(shell.content, "QuizMissions", "list", theme.accent);
  auto& entry = button.AtTop(0, ui::kTopBarDown + 6).Add<DailyMissionEnter>();
  button.OnTap(entry, &DailyMissionEnter::OnClick);
  entry.hotPoint = ui::Dot(button).Hidden();
  entry.shake = button.Add<Animation>(ui::RewardShake());
}

}  // namespace

void BuildQuizMissions(const ui::ShellParts& shell, const Theme& theme) {
  const ui::Node card = ui::Popup(shell.popups, theme, Text("QuizMissionsTitle"), kCardSize);
  auto& missions = card.Add<DailyMission>();
  // The list follows the order of the table while the place on the card follows mission.index, so
  // the two agree only as long as the table is sorted by index.
  for (const QuizMission& mission : kQuizMissions) missions.items.push_back(BuildRow(card, mission));
  ui::CloseButton(card).At(kCardSize.x / 2 - 30, kCardSize.y / 2 - 20).OnTap(missions, &DailyMission::Close);
  BuildEntry(shell, theme);
}

}  // namespace vx
