// One row of the mission panel. Its button sends the player to play, claims the points, or shows that this was done.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

struct Mission;

class MissionItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> mission_name;
  Ref<Image> slider;
  Ref<Label> progress;
  Ref<Label> reward;
  Ref<Image> button;
  // The button's faces (gou: tick).
  Ref<Object> gou;
  Ref<Object> gou_grey;
  Ref<Object> go;
  std::vector<Sprite> icon_level;
  Sprite button_grey, button_green, button_orange;

  /// `shown` is a member of `MissionControl::mission_list`.
  void Init(Mission& shown);
  void OnClick();
  void GetReward();
  void Go();

 private:
  Mission* mission = nullptr;
};

}  // namespace vx
