/*
 * Draws one row of the ranking and lets the player edit the name on their own row. Init decides
 * whose row it is and sets every widget either way, because a row can be reused for another rank.
 * Made-up names and flags are worked out from the row and the player's rank, so they need no
 * storage.
 */
#include "engagement/ranking/RankItem.h"

#include "core/language/LanguageService.h"
#include "core/state/MPlayerPrefs.h"
#include "engagement/ranking/RankData.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "platform/Random.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr const char* kNameKey = "RankUsername";

/// The player pushes everyone below down one place.
int PlayerIn(int row, int nowRankIndex) { return row < nowRankIndex ? row : row - 1; }

}  // namespace

std::string RankItem::username() {
  // Until a name is stored, the translated "RankYou" stands in.
  return MPlayerPrefs::HasKey(kNameKey) ? MPlayerPrefs::GetString(kNameKey)
                                        : LanguageService::GetStringByKey("RankYou");
}

std::string RankItem::GetName(int row, int nowRankIndex) {
  if (namelist->empty()) namelist = strings::Split(Resources::Get().LoadText("username").value_or(""), ',');
  // At rank 7, row 5 shows player 5 and row 7 shows player 6, since row 6 is the player's. Names
  // repeat when the list runs out.
  return (*namelist)[PlayerIn(row, nowRankIndex) % namelist->size()];
}

void RankItem::Init(int row, int nowRankIndex, bool autoChange) {
  // A repeated row returns even if the rank or `autoChange` differs; setting `index` to kNoRow
  // first forces a redraw.
  if (std::exchange(index, row) == row) return;
  // Rows count from 0 and ranks from 1, so rank 7 is row 6.
  const bool isOwn = row + 1 == nowRankIndex && autoChange;
  // Closes an editor left open by the row's earlier use.
  ShowEditor(false);
  RefreshIndex(row);
  colorImg->sprite = isOwn ? orange : green;
  nameTxt->text = isOwn ? username() : GetName(row, nowRankIndex);
  nameTxt->object().Get<Button>()->interactable = isOwn;
  editbtn->SetActive(isOwn);
  levelBadge->SetActive(isOwn);

  // A generator of its own keeps each player's flag without touching the game's draws.
  Random ofPlayer(PlayerIn(row, nowRankIndex));
  flag->sprite = isOwn ? identityFlag : flagList.at(ofPlayer.Int(0, static_cast<int>(flagList.size())));
  flag->SetNativeSize();
}

void RankItem::RefreshIndex(int row) {
  rankNum->text = std::to_string(row + 1);
  levelTxt->text = std::to_string(RankData::levelCount());
}

void RankItem::OnClickEdit() {
  inputField->text = username();
  ShowEditor(true);
  inputField->Focus();
}

void RankItem::OnValueChange() {
  // Stores each change as it is typed, not just the finished name.
  MPlayerPrefs::SetString(kNameKey, inputField->text);
  nameTxt->text = inputField->text;
}

void RankItem::OnEndEditName() {
  // Editing can end because the row is being destroyed; its widgets and the stored name are then
  // left alone.
  if (object().IsDoomed()) return;
  OnValueChange();
  ShowEditor(false);
}

// The field and the label take turns, so exactly one of them is active.
void RankItem::ShowEditor(bool shown) {
  inputField->object().SetActive(shown);
  nameTxt->object().SetActive(!shown);
}

}  // namespace vx
