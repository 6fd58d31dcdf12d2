/*
 * Drives the face with two opposed tweens, one growing it and one shrinking it, so that starting
 * either kills the other. A request for the movement already under way is dropped, along with its
 * new delay and duration.
 */
#include "riddle/board/LetterTile.h"

namespace vx {

void LetterTile::SetValue(const std::string& value) { keyText->text = letter = value; }

void LetterTile::Wear(const Look& look) {
  colorImg->sprite = look.sprite;
  keyText->color = look.ink;
  keyText->style.outlineColor = keyText->style.shadowColor = look.outline;
}

void LetterTile::GrowFace(float dt, float delay) {
  minifyTween.Kill();
  if (!largenTween.IsRunning()) largenTween = ScaleTo(colorImg, 1, dt).Delay(delay).Ease(Ease::OutBack);
}

void LetterTile::ShrinkFace(float dt, float delay) {
  largenTween.Kill();
  if (!minifyTween.IsRunning()) minifyTween = ScaleTo(colorImg, 0, dt).Delay(delay).Ease(Ease::InBack);
}

// With both tweens killed, no later frame moves the face away from `scale`.
void LetterTile::SnapFace(float scale) {
  largenTween.Kill();
  minifyTween.Kill();
  colorImg->object().SetScale(scale);
}

Tween LetterTile::ScaleWell(float scale, float dt) {
  wellTween_.Kill();
  return wellTween_ = ScaleTo(keybackImg, scale, dt).Ease(Ease::InBack);
}

}  // namespace vx
