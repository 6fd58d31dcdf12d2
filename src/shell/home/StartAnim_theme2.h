// The intro under the night sky: a shooting star draws its line, stars shimmer and the sky drifts by.
#pragma once

#include "shell/home/StartAnim.h"

namespace vx {

class StartAnim_theme2 : public StartAnim {
 public:
  static constexpr float kStripWidth = 2177;

  Ref<Image> line;
  Ref<Image> lineStar;
  std::vector<Sprite> lineStar_sprits;
  Ref<Object> bgstar1;
  Ref<Object> bgstar2;
  std::vector<Ref<Image>> starImg;
  float ds = 20;  ///< the strips' speed

 private:
  void OnIntroBegins() override;
  void OnLettersLanded() override { StartRoutine(&StartAnim_theme2::StarLine); }
  void OnGrowIn() override { StartRoutine(&StartAnim_theme2::Shimmer); }
  void OnFrame(float dt) override;
  Routine StarLine();
  Routine Shimmer();
};

}  // namespace vx
