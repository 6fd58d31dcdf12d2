// The level list's page view: one button for every fifty levels. It also answers the back key for both views.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "riddle/list/PageButton.h"
#include "riddle/list/SlidingView.h"

namespace vx {

class PageParent : public SlidingView {
 public:
  /// The view in front.
  enum class State { Package, Level };

  Ref<ScrollView> list;
  Template pagebtn;
  Ref<PageControl> pageControl;
  Ref<Object> title_Package;
  Ref<Object> title_Level;

  State state = State::Package;
  std::vector<Ref<PageButton>> pageList;

  void Init();
  void Show();
  void Hide();
  /// From the levels to the pages, and from there to the scene that opened the list.
  void Back();
  void SetFreezed(bool frozen) override;

 private:
  void OnStarted() override { Init(); }
  void OnFrame(float dt) override;
  void ShowTitle(State view);
};

}  // namespace vx
