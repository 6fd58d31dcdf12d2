/*
 * Shows a level's picture between its two hint words and copies which words are showing into the
 * saved record.
 */
#include "modes/emoji/EmojiPicture.h"

#include "core/levels/WebpResources.h"

namespace vx {

Vec2 EmojiPicture::ShownSize(Vec2 pixels) {
  // Scales both sides by one factor, so the proportions hold: twice the design height halves the
  // picture. One within both limits keeps its size.
  if (pixels.y > designHeight) return pixels * designHeight / pixels.y;
  return pixels.x > designWidth ? pixels * designWidth / pixels.x : pixels;
}

void EmojiPicture::SetPictrure(const std::string& name) {
  emoji->sprite = WebpResources::GetEmojiPic(name);
  // The size comes from the new sprite, so the sprite is set first.
  emoji->object().size = ShownSize(emoji->sprite.NativeSize());
}

void EmojiPicture::SetEmojiWord(std::string leftWord, std::string rightWord) {
  left->text = std::move(leftWord);
  right->text = std::move(rightWord);
}

void EmojiPicture::ShowWords(bool showLeft, bool showRight) {
  left->object().SetActive(showLeft);
  right->object().SetActive(showRight);
  leftitem->SetButton(showLeft);
  rightitem->SetButton(showRight);
}

void EmojiPicture::WriteTo(EmojiConfigSave& record) const {
  record.SetLeftShowed(leftitem->showed);
  record.SetRightShowed(rightitem->showed);
}

}  // namespace vx
