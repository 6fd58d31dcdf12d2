// A guide's speech bubble: a head and a framed text, which slide in, and fade while they rise.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class Tips : public Component {
 public:
  /// By guide step.
  using Places = std::array<Vec2, 7>;

  Ref<Label> tipsText;
  // These two are built where their slide begins.
  Ref<Image> head;
  Ref<Image> frame;
  // For tall, middling and wide screens.
  Places pos1{{{0, -133}, {0, 382}, {0, 325}, {0, 325}, {0, 195}, {0, 195}, {0, 130}}};
  Places pos2{{{0, -204}, {0, 200}, {0, 215}, {0, 215}, {0, 29}, {0, 29}, {0, 0}}};
  Places pos3{{{0, -165}, {0, 200}, {0, 215}, {0, 215}, {0, 29}, {0, 29}, {0, 0}}};

  /// The caller has made the object active, and the mask too.
  void Show(const Ref<Image>& mask = nullptr);
  /// Makes both inactive in the end.
  void Hide(const Ref<Image>& mask = nullptr);
  void SetText(std::string str) { tipsText->text = std::move(str); }
  void SetPosition(int step);

 private:
  void OnCreated() override;
  void StopMoving();

  Color txtcolor;
  Vec2 headpos{};
  Vec2 framepos{};
  float y = 0;  ///< the height at which it stands while shown
  std::vector<Tween> moving_;
};

}  // namespace vx
