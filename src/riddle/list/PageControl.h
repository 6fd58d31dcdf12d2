// The level list's level view: the fifty levels of one page, with arrows to its neighbours.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "riddle/list/LevelButton.h"
#include "riddle/list/SlidingView.h"

namespace vx {

class PageControl : public SlidingView {
 public:
  Ref<ScrollView> list;
  std::vector<Ref<LevelButton>> btnList;
  Ref<Label> pageTitle;
  Ref<Object> leftArrow;
  Ref<Object> rightArrow;

  int page = 0;  ///< counts from 0
  bool freezed = true;

  void ChangePage(int index);
  void LeftPage() { Turn(-1); }
  void RightPage() { Turn(1); }
  /// To the level being played if it is on this page, else to the top.
  void ResetScrollbar();
  void Show() { SlideIn(); }
  void Hide() { SlideOut(Side::Right); }
  void SetFreezed(bool frozen) override;

 private:
  void OnCreated() override { SetFreezed(true); }
  void Turn(int pages);
};

}  // namespace vx
