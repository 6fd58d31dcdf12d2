// The banner that drops in when time is up or an answer is wrong.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class FailTextAnim : public Component {
 public:
  struct Face {
    Sprite picture;
    std::string caption;
  };

  Ref<Image> textImg;
  Ref<Label> caption;  ///< on the picture, with which it moves and fades
  Face timeout;
  Face incorrect;

  /// Back to its rest pose, out of sight.
  void Reset();
  void SetTimeUp() { Wear(timeout); }
  void SetIncorrect() { Wear(incorrect); }
  /// Drops the banner in, holds it, then lets it swell and fade.
  void PlayAnim();

 private:
  void Wear(const Face& face);
  void Leave();

  Tween move_;
  Tween fade_;
};

}  // namespace vx
