// What a key and a slot share: a lettered face that grows out of a well and shrinks back into it. Both only show the
// board's state, which never waits for an animation.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class LetterTile : public Component {
 public:
  /// One colour of the face, with the lettering that is legible on it.
  struct Look {
    Sprite sprite;
    Color ink;
    Color outline = kClearBlack;
  };

  std::string letter;
  bool isActive = true;  ///< takes taps; a guide clears it
  Vec2 position{};       ///< its place in the layout

  Ref<Label> keyText;
  Ref<Image> colorImg;    ///< the face
  Ref<Image> keybackImg;  ///< the well

  void SetValue(const std::string& value);

 protected:
  void OnAttached() override { object().takesTaps = true; }

  void Wear(const Look& look);
  // Each stops the opposite movement, and lets one of its own kind finish.
  void GrowFace(float dt, float delay);
  void ShrinkFace(float dt, float delay);
  /// Ends both movements.
  void SnapFace(float scale);
  Tween ScaleWell(float scale, float dt);

  Tween largenTween;
  Tween minifyTween;

 private:
  Tween wellTween_;
};

}  // namespace vx
