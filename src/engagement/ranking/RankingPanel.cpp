/*
 * Plays the climb up the list as one sequence. Open places the list at the rank that still holds
 * and fades the panel in; the end of the fade changes the points and starts Climb with the new
 * rank. Climb moves the copy and the list together and leaves the final state to Settle. Through
 * all of this nowRankIndex keeps the old rank, because Init and MoveUnderList compare rows with
 * it. StopMoving is the shared reset, run before opening, on hiding and at the end.
 */
#include "engagement/ranking/RankingPanel.h"

#include <algorithm>

#include "core/state/GameData.h"
#include "engagement/ranking/RankData.h"
#include "engagement/ranking/RankItem.h"
#include "engagement/ranking/UIScrollControl.h"

namespace vx {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kLiftScale = 1.2f;
constexpr float kLiftTime = 0.3f;
constexpr int kShortClimb = 10;
constexpr float kShortClimbTime = 0.5f;
constexpr float kLongClimbTime = 1;
constexpr float kLandAfter = 0.05f;
/// A newcomer ranks below all `listCount` players, so the list then reaches this far past the player.
constexpr int kRowsBelowPlayer = 100;

}  // namespace

void RankingPanel::OnCreated() {
  single = this;
  testobj->SetActive(GameData::TestMode);
}

void RankingPanel::OnHidden() {
  object().opacity = 0;
  StopMoving();
}

void RankingPanel::InitRankPanel(bool updaterank) {
  Open([updaterank] {
    if (updaterank) RankData::UpdateRankPoint(RankData::levelCount());
  });
}

void RankingPanel::RunTest(int places) {
  Open([places] { RankData::UpdateRankPoint_Test(places); });
}

void RankingPanel::Open(std::function<void()> changePoints) {
  StopMoving();
  // Read before changePoints runs, so the list opens at the old place; the new rank is read only
  // when the fade completes.
  nowRankIndex = RankData::GetNowRankIndex();
  scrollControl->OpenControl(rankItem, std::max(listCount, nowRankIndex + kRowsBelowPlayer), kRowHeight, nowRankIndex,
                             std::bind_front(&RankingPanel::Init, this));
  object().opacity = 0;
  fade_.Kill();
  // A tween runs on when the panel is hidden, so a player who hurries on still climbs.
  fade_ = FadeGroupTo(*this, 1, kFadeTime).OnComplete([this, changePoints = std::move(changePoints)] {
    changePoints();
    // The points change in either case, but the climb plays only if the panel can be seen.
    if (object().IsShown()) StartRoutine(&RankingPanel::Climb, RankData::GetNowRankIndex());
  });
}

// Rows count from 0 and ranks from 1, so the player's row is the one where `index + 1` equals the
// rank.
void RankingPanel::Init(int index, Object& row) {
  RankItem& item = *row.Get<RankItem>();
  item.Init(index, nowRankIndex, autoChange);
  if (index + 1 == nowRankIndex && hasReward) item.levelTxt->text = std::to_string(RankData::levelCount() - 1);
  item.SetActiveAlpha(autoChange || index + 1 != nowRankIndex);
}

Routine RankingPanel::Climb(int target) {
  if (target != nowRankIndex) {
    // From 250 to 240 is 10 places and takes half a second; from 250 to 239 takes a full one.
    const float dt = nowRankIndex - target <= kShortClimb ? kShortClimbTime : kLongClimbTime;
    LiftOwnRow();
    co_await moves_.emplace_back(ScaleTo(fakeObj, kLiftScale, kLiftTime));

    // Both moves last equally long, so the copy arrives just as the list comes to rest. The list's
    // move is added last because its steps drive the passing rank.
    moves_.push_back(MoveYTo(fakeObj, HeightOfOwnRow(target), dt));
    moves_.push_back(MoveYTo(scrollControl->content(), scrollControl->OffsetFor(target), dt));
    co_await moves_.back().OnStep([this, target] { ShowPassingRank(target); });
    co_await Seconds(kLandAfter);
    co_await MoveUnderList(target);
    // Not earlier: until here the old rank marks which rows were overtaken and which one stays
    // hidden.
    nowRankIndex = target;
  }
  Settle();
}

void RankingPanel::LiftOwnRow() {
  if (!fakeObj) {
    fakeObj = object().Spawn<RankItem>(rankItem);
    for (Object* editor : {&*fakeObj->editbtn, &fakeObj->nameTxt->object()}) editor->takesTaps = false;
  }
  fakeObj->index = RankItem::kNoRow;
  // The copy is filled while autoChange is still true, so it is visible. Only then does the flag
  // drop, and the refresh below hides the real row in the list.
  Init(nowRankIndex - 1, fakeObj->object());
  fakeObj->object().position = {0, HeightOfOwnRow(nowRankIndex)};
  fakeObj->object().SetScale(1);
  fakeObj->object().SetActive(true);
  autoChange = false;
  scrollControl->RefreshLayout();
}

void RankingPanel::ShowPassingRank(int target) {
  // The view would report its move only after this frame's number was read.
  scrollControl->OnScrollRect();
  // The third row object stands for the place being passed: if it holds index 244 on the way to
  // 240, the copy shows rank 244. The maximum keeps the number from running past the target.
  fakeObj->RefreshIndex(std::max(target, Rows().at(2)->index) - 1);
}

Routine RankingPanel::MoveUnderList(int target) {
  fakeObj->RefreshIndex(target - 1);
  for (RankItem* row : Rows()) {
    // From 250 to 240, ranks 240 to 249 each step down one row. That opens the gap at 240 and
    // fills the one the player left at 250.
    if (row->index + 1 < target || row->index + 1 >= nowRankIndex) continue;
    moves_.push_back(MoveYTo(*row, row->object().position.y - kRowHeight, kLiftTime));
  }
  co_await moves_.emplace_back(ScaleTo(fakeObj, 1, kLiftTime));
}

// The flag is cleared and autoChange restored before the refresh, so the real row appears with the
// new level count. The refresh also puts the rows that stepped down back on their regular places.
void RankingPanel::Settle() {
  hasReward = false;
  StopMoving();
  for (RankItem* row : Rows()) row->index = RankItem::kNoRow;
  scrollControl->RefreshLayout();
}

// Leaves fade_ running, since its completion still has to change the points.
void RankingPanel::StopMoving() {
  StopRoutines();
  for (Tween& move : std::exchange(moves_, {})) move.Kill();
  autoChange = true;
  if (fakeObj) fakeObj->object().SetActive(false);
}

// OffsetFor(rank) puts the lower edge of the player's row in the middle of the view. In a view
// 1080 high, rank 10 gives 1282.5 - 810 = 472.5 below the top, half a row above the middle. Near
// the top the offset is 0, so the row lies higher.
float RankingPanel::HeightOfOwnRow(int rank) const {
  const float belowTop = kRowHeight * (static_cast<float>(rank) - 0.5f) - scrollControl->OffsetFor(rank);
  return scrollControl->object().position.y - belowTop;
}

std::vector<RankItem*> RankingPanel::Rows() const {
  std::vector<RankItem*> rows;
  for (const Ref<Object>& row : scrollControl->childList()) rows.push_back(row->Get<RankItem>());
  return rows;
}

}  // namespace vx
