// One row of the ranking: a made-up player, or the player's own row with a name that can be edited.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "platform/RunLocal.h"

namespace vx {

class RankItem : public Component {
 public:
  static constexpr int kNoRow = -1;

  int index = kNoRow;  ///< its rank less one
  Ref<Label> rankNum;
  Sprite green, orange;  ///< the backgrounds of other players and of the player
  Ref<Label> nameTxt;    ///< carries a Button
  Ref<Label> levelTxt;
  Ref<Object> levelBadge;  ///< holds that text
  Ref<Image> colorImg;
  Ref<Image> flag;
  Sprite identityFlag;
  std::vector<Sprite> flagList;
  Ref<InputField> inputField;
  Ref<Object> editbtn;

  static std::string username();
  /// The made-up player in a row, while the player has the rank `nowRankIndex`.
  static std::string GetName(int row, int nowRankIndex);

  /// Shows `row`, unless it does already. Without `autoChange` not even the player's rank gets the player's look.
  void Init(int row, int nowRankIndex, bool autoChange);
  /// Changes only the numbers.
  void RefreshIndex(int row);
  void SetActiveAlpha(bool active) { object().opacity = active ? 1 : 0; }

  void OnClickEdit();
  void OnValueChange();
  void OnEndEditName();

 private:
  void ShowEditor(bool shown);

  static inline RunLocal<std::vector<std::string>> namelist;
};

}  // namespace vx
