// The result of a daily run: shows its stars, pays its coins and leads home.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

namespace vx {

class EndPanel : public Popup<EndPanel, PopupId::End> {
 public:
  int point = 0;   ///< the stars of the run
  int reward = 0;  ///< coins still to collect

  Ref<Label> rewardText;
  std::vector<Ref<Image>> stars;
  Sprite star_Normal, star_Grey;
  Ref<Image> ribbon;
  Sprite ribbon_normal, ribbon_grey;
  Ref<Image> centerSqur;
  Sprite center_normal, center_fail;
  Ref<Object> adGroup;  ///< the advert button, beside a collect button of its own
  Ref<Object> collect;

  void SetPoint(int starsWon);
  /// Fills the panel and opens it, as soon as no other popup is in its way. For a routine of the run's controller.
  static Routine Present(int starsWon);

  void Collect();
  void BackHome();
  void WatchAds();
  void RewardPanelIn();

 private:
  void OnCreated() override;
  void OnShown() override;
};

}  // namespace vx
