// An emoji level's picture, with the two side words under it.
#pragma once

#include <string>

#include "core/saves/BoardSave.h"
#include "modes/emoji/SideWordItem.h"

namespace vx {

class EmojiPicture : public Component {
 public:
  static constexpr float designWidth = 580;
  static constexpr float designHeight = 240;

  Ref<Image> emoji;
  Ref<Label> left;
  Ref<Label> right;
  Ref<LeftPicItem> leftitem;
  Ref<RightPicItem> rightitem;

  /// A picture is held to the height; only one that is low enough already is held to the width.
  static Vec2 ShownSize(Vec2 pixels);

  /// One that cannot be read leaves the frame empty.
  void SetPictrure(const std::string& name);
  void SetEmojiWord(std::string leftWord, std::string rightWord);
  // Each sets a word's button to match.
  void HideBoth() { ShowWords(false, false); }
  void ShowLeft() { ShowWords(true, rightitem->showed); }
  void ShowRight() { ShowWords(leftitem->showed, true); }

  void WriteTo(EmojiConfigSave& record) const;
  void CoverBySaveObj(const EmojiConfigSave& record) { ShowWords(record.left_showed, record.right_showed); }

 private:
  void ShowWords(bool showLeft, bool showRight);
};

}  // namespace vx
