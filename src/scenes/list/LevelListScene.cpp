/*
 * Builds two scrolling views, one of pages and one of a page's levels, side by side in a frame
 * that clips them. `PageParent` ties them together: it receives the page list, a function that
 * makes page buttons, the level view's `PageControl` and a heading for each view. Page buttons are
 * made through that function, whereas the level rows are all made here in advance.
 */
#include "scenes/list/LevelListScene.h"

#include "riddle/list/LevelPages.h"
#include "riddle/list/PageControl.h"
#include "riddle/list/PageParent.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Shell.h"

namespace vx {
namespace {

constexpr Vec2 kRow{980, 240};
// Leaves 10 between rows that are 240 tall.
constexpr float kRowPitch = 250;
constexpr float kListTop = 210;
constexpr float kPagerHeight = 160;

/// Fills the screen from under the top bar down to `clearance` above the banner.
ui::ScrollListParts BuildList(Object& view, float clearance) {
  const float height = ui::Screen().Size().y - kListTop - ui::kBannerHeight - clearance;
  const auto list = ui::ScrollList(view, {kRow.x, height}, 1, {kRow.x, kRowPitch});
  // Half the height is added because the place given is the view's middle; its upper edge then
  // lies at kListTop.
  list.view.AtTop(0, kListTop + height / 2);
  return list;
}

ui::Node BuildUpdateTag(Object& row) {
  const ui::Node tag = ui::Picture(row, ui::Art("fill", Tint::Red)).Size(156, 56);
  ui::Heading(tag, Text("ListUpdated"), 36, {136, 56}, LipOf(Tint::Red));
  return tag;
}

Object& BuildPageButton(Object& parent, const Theme& theme) {
  const ui::Node card = ui::Slab(parent, "PageButton", Tint::Cream, kRow);
  auto& page = card.Add<PageButton>();
  card.OnTap(page, &PageButton::OnClick);
  page.face = card;
  page.lockedFace = ui::Art("list/locked-row");

  const ui::Node emblem = ui::Picture(card, ui::Art("tile", theme.accent)).Size(156, 156).At(-384, 6);
  ui::Icon(emblem, "bulb", 104).At(0, ui::FaceOf(emblem));
  // Reaches from -280 to 220, between the emblem, which ends at -306, and the update tag, which
  // starts at 284.
  page.pageTitle = ui::Label(card, "", 58, {500, 76}).Aligned(Align::Left).At(-30, 50);

  // The empty track that a locked page keeps.
  ui::Picture(card, "ui/pill").Size(720, 64).At(78, -32).Colored(kBlack.WithAlpha(0.15f));
  const auto [bar, fill] = ui::ProgressBar(card, Tint::Green, 720);
  // Lies exactly over the empty track, which shows again when the bar is hidden. The progress text
  // is a child of the bar and goes with it.
  page.jinduBar = bar.At(78, -32);
  page.jinduvalue = fill;
  page.jindu = ui::Label(bar, "", 40, {300, 56}).Outlined(kWhite);
  // As large as the emblem and added after the bulb, so it covers both while it shows.
  const ui::Node lock = ui::Picture(emblem, "list/locked-badge").Size(156, 156);
  ui::Picture(lock, "list/locked").At(0, ui::FaceOf(lock));
  page.lockimg = lock;
  page.updateTag = BuildUpdateTag(card).At(362, 56);
  return card;
}

LevelButton& BuildLevelButton(Object& parent) {
  const ui::Node row = ui::Slab(parent, "LevelButton", Tint::Cream, kRow);
  auto& level = row.Add<LevelButton>();
  row.OnTap(level, &LevelButton::OnClick);

  const ui::Node badge = ui::Picture(row, ui::Art("tile", Tint::Green)).Size(136, 136).At(-400, 6);
  level.face = row;
  level.openFace = ui::Art("slab", Tint::Cream);
  level.lockedFace = ui::Art("list/locked-row");
  level.badge = badge;
  level.passedBadge = ui::Art("tile", Tint::Green);
  level.newestBadge = ui::Art("tile", Tint::Orange);
  level.lockedBadge = ui::Art("list/locked-badge");
  level.leveltxt = ui::Heading(badge, "", 56, {108, 80}, kInk).At(0, ui::FaceOf(badge));
  // Reaches from -315 to 375: the badge ends at -332 on one side, and the state picture is centred
  // at 424 on the other.
  level.riddletxt = ui::Label(row, "", 40, {690, 196}).Wrapped().Aligned(Align::Left).At(30, ui::FaceOf(row));

  level.lockSprite = ui::Art("list/locked");
  level.likeSprite = ui::Art("list/liked");
  level.dislikeSprite = ui::Art("list/disliked");
  level.state = ui::Picture(row, level.lockSprite).At(424, ui::FaceOf(row));
  level.updateTag = BuildUpdateTag(row).At(-400, 88);
  return level;
}

PageControl& BuildLevelView(Object& parent, const Theme& theme) {
  const ui::Node view = ui::Group(parent, "Levels").At(SlidingView::kAside, 0);
  auto& levels = view.Add<PageControl>();
  // The pager reaches from the banner to 160 above it, so a clearance of 170 ends the list 10
  // above the pager.
  const auto list = BuildList(view, kPagerHeight + 10);
  levels.list = list.view;
  for (int i = 0; i < kLevelsPerPage; ++i) levels.btnList.emplace_back(BuildLevelButton(list.content));

  const ui::Node pager = ui::Group(view, "Pager").AtBottom(0, ui::kBannerHeight + kPagerHeight / 2);
  ui::Picture(pager, "ui/pill").Size(520, 96).Colored(theme.well);
  levels.pageTitle = ui::Heading(pager, "", 54, {460, 80}, theme.outline);
  levels.leftArrow =
      ui::IconButton(pager, "LeftPage", "back", theme.accent).At(-360, -4).OnTap(levels, &PageControl::LeftPage);
  levels.rightArrow =
      ui::IconButton(pager, "RightPage", "forward", theme.accent).At(360, -4).OnTap(levels, &PageControl::RightPage);
  return levels;
}

ui::Node BuildHeading(Object& parent, const Theme& theme, const std::string& key) {
  return ui::Ribbon(parent, Text(key), theme.ribbon, 660).AtTop(0, ui::kTopBarDown + 14);
}

}  // namespace

void BuildLevelListScene(Object& scene, const Theme& theme) {
  const ui::ShellParts shell = ui::Shell(scene, theme);
  shell.counter.Hidden();

  // Keeps the view that stands aside out of sight on a wide screen.
  const ui::Node frame = ui::Group(shell.content, "Views").Size(SlidingView::kAside, ui::Screen().Size().y);
  frame->clips = true;
  const ui::Node view = ui::Group(frame, "Pages");
  auto& pages = view.Add<PageParent>();
  pages.list = BuildList(view, 10).view;
  // Kept in the component and callable after this function returns, so the theme, captured by
  // reference, must outlive it. The return type is spelled out because the lambda would otherwise
  // return the object by value.
  pages.pagebtn = [&theme](Object& parent) -> Object& { return BuildPageButton(parent, theme); };
  pages.pageControl = BuildLevelView(frame, theme);

  // Both headings share one place outside the clipped frame. The level heading starts hidden, to
  // match the level view that starts aside.
  pages.title_Package = BuildHeading(shell.content, theme, "ListPackages");
  pages.title_Level = BuildHeading(shell.content, theme, "ListLevels").Hidden();
  ui::CornerButton(shell.content, theme, "Back", "back").OnTap(pages, &PageParent::Back);
}

}  // namespace vx
