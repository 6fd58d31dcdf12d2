// The number of the level on screen, as text and as digit pictures.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class Title : public Component {
 public:
  static inline Ref<Title> _instance;

  Ref<Label> levelText;
  std::array<Sprite, 10> num;
  std::array<Ref<Image>, 4> lvImg;  ///< thousands to units

  void UpdateTitle(int level);

 private:
  void OnCreated() override { _instance = this; }
};

}  // namespace vx
