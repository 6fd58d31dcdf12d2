// The "watch adverts" button of the playing screens: shows whether a rewarded advert is ready, and pays coins for one.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace vx {

class WacthAds : public Component {
 public:
  static inline Ref<WacthAds> single;

  /// Looks again whether an advert is ready.
  void AdBtnState();
  void OnClick();
  void RewardPanelIn();

  // The frames that `tvimg` runs through. Without any, the button shows only while an advert is ready.
  std::vector<Sprite> hasAd_sprite;
  std::vector<Sprite> noAd_sprite;
  Ref<Image> tvimg;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame(float dt) override;

  bool hasAd = true;
  std::size_t index = 0;
  float t = 0;
};

}  // namespace vx
