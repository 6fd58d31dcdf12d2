/*
 * Builds the leaderboard as a hidden area with a scrolling list, a bar beside it and two buttons
 * for testers. No row is made here: the panel receives BuildRow as a function and makes rows from
 * it under a parent of its choice. Each row carries a RankItem with its sprites and a name editor,
 * whose events go back to that same item.
 */
#include "scenes/engagement/RankingList.h"

#include "engagement/ranking/RankItem.h"
#include "engagement/ranking/RankingPanel.h"
#include "engagement/ranking/UIScrollControl.h"
#include "engine/Resources.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

constexpr Vec2 kListSize{800, 6 * RankingPanel::kRowHeight};
/// Narrow enough to stay on the card while it is lifted.
constexpr Vec2 kRowSize{780, 132};

// The name and its input field lie at the same spot, with the field hidden at first. A tap on the
// name or on the pencil beside it leads to the same OnClickEdit, so editing has one way in.
void BuildName(Object& face, RankItem& item) {
  constexpr Vec2 kBox{250, 100};
  constexpr float kX = 20;
  item.nameTxt = ui::Heading(face, "", 44, kBox, kInk)
                     .Named("Name")
                     .At(kX, 0)
                     .Aligned(Align::Left)
                     .OnTap(item, &RankItem::OnClickEdit);

  const ui::Node editor = ui::Picture(face, "ui/inset").Named("NameInput").Size(kBox.x + 20, 84).At(kX, 0).Hidden();
  auto& input = editor.Add<InputField>();
  input.label = ui::Label(editor, "", 44, {kBox.x - 10, 70}).Aligned(Align::Left);
  input.characterLimit = 10;
  input.onValueChanged.Join(item, &RankItem::OnValueChange);
  input.onEndEdit.Join(item, &RankItem::OnEndEditName);
  item.inputField = input;

  // The tap area is 100 units square around an icon of 60, which makes the pencil easier to hit.
  const ui::Node edit = ui::Group(face, "OnClickEdit").Size(100, 100).At(200, 0).OnTap(item, &RankItem::OnClickEdit);
  ui::Icon(edit, "edit", 60);
  item.editbtn = edit;
}

Object& BuildRow(Object& parent) {
  const ui::Node row = ui::Picture(parent, ui::Art("slab", Tint::Green)).Size(kRowSize.x, kRowSize.y);
  auto& item = row.Add<RankItem>();
  item.colorImg = row;
  item.green = ui::Art("slab", Tint::Green);
  item.orange = ui::Art("slab", Tint::Orange);
  item.identityFlag = ui::Art("ranking/own-flag");
  item.flagList = Resources::Get().LoadFrames("flags");

  // All content sits in one group raised to the face of the slab, so it stays centred there and
  // clear of the lip below.
  const ui::Node face = ui::Group(row, "Face").At(0, ui::FaceOf(row));
  item.rankNum = ui::Heading(face, "", 42, {156, 70}, kInk).At(-288, 0);
  item.flag = ui::Picture(face, item.identityFlag).At(-162, 0);
  BuildName(face, item);

  const ui::Node badge = ui::Picture(face, "ui/pill").Size(116, 68).Colored(LipOf(Tint::Orange)).At(306, 0);
  item.levelBadge = badge;
  item.levelTxt = ui::Label(badge, "", 42, {100, 60}).Colored(kWhite);
  return row;
}

UIScrollControl& BuildScrollList(Object& area) {
  // The pivot is at the top edge, so the view is placed half its height up to stay centred in the
  // area. The content has a top pivot too: when it gets taller it extends downwards and the first
  // row keeps its place.
  const ui::Node view = ui::Group(area, "List").Size(kListSize.x, kListSize.y).Pivot(0.5f, 1).At(0, kListSize.y / 2);
  view.Add<ScrollView>().content = ui::Group(view, "Content").Size(kListSize.x, kListSize.y).Pivot(0.5f, 1);
  auto& list = view.Add<UIScrollControl>();

  // The track runs 14 units beyond the right edge of the list, at 414, and is 16 shorter than the
  // list. The handle is its child, so the handle's position is relative to the track.
  const ui::Node track = ui::Picture(area, "ui/pill").Size(12, kListSize.y - 16).At(kListSize.x / 2 + 14, 0);
  list.scroll_bar =
      ui::Picture(track.Colored(kInk.WithAlpha(0.12f)), "ui/pill").Size(12, 70).Colored(LipOf(Tint::Cream));
  return list;
}

ui::Node BuildTestButtons(Object& area, RankingPanel& panel) {
  // Both buttons hang on one group, one row height apart, so the panel can show or hide them
  // together through testobj.
  const ui::Node buttons = ui::Group(area, "TestButtons").At(310, kListSize.y / 2 - 62);
  ui::Button(buttons, "Test", "+100", Tint::Violet, {170, 104}).OnTap(panel, &RankingPanel::Test);
  ui::Button(buttons, "Testone", "+1", Tint::Violet, {170, 104})
      .At(0, -RankingPanel::kRowHeight)
      .OnTap(panel, &RankingPanel::Testone);
  return buttons;
}

}  // namespace

RankingPanel& BuildRankingList(Object& card, float y) {
  const ui::Node area = ui::Group(card, "Ranking").At(0, y).Hidden();
  auto& panel = area.Add<RankingPanel>();
  panel.rankItem = BuildRow;
  panel.scrollControl = BuildScrollList(area);
  panel.testobj = BuildTestButtons(area, panel);
  return panel;
}

}  // namespace vx
