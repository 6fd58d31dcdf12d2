// One page of the level list: its range and progress, or a lock until the player gets there.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class PageControl;
class PageParent;

class PageButton : public Component {
 public:
  Ref<Label> pageTitle;
  Ref<Label> jindu;  ///< "progress": the levels passed
  Ref<Object> jinduBar;
  Ref<Image> jinduvalue;
  Ref<Object> lockimg;
  Ref<Object> updateTag;
  Ref<Image> face;
  Sprite lockedFace;
  Ref<PageControl> pageControl;
  Ref<PageParent> pageParent;

  int page = 1;
  bool freezed = false;   ///< its view is moving or away
  bool freezed2 = false;  ///< the page is locked

  void Init(int number);
  /// Tags the page while it holds changed levels.
  void isUpdated();
  void OnClick();
};

}  // namespace vx
