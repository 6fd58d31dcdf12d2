/*
 * Builds one button for each page and switches between the page view and the level view. `state`
 * tells Back whether to leave the list or return to the pages; a tapped page button calls Hide,
 * and Back calls Show.
 */
#include "riddle/list/PageParent.h"

#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/input/Input.h"
#include "riddle/list/LevelPages.h"
#include "riddle/list/PageControl.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

/// The pages that stay in sight above the one being played.
constexpr int kPagesAbove = 2;

}  // namespace

void PageParent::Init() {
  const int totalpage = PageOf(GameData::levelcount());
  for (int page = 1; page <= totalpage; ++page) {
    auto& button = list->content->Spawn<PageButton>(pagebtn);
    // Both views are wired in because the button's OnClick uses them to change over.
    button.pageParent = this;
    button.pageControl = pageControl;
    button.Init(page);
    pageList.emplace_back(button);
  }
  ScrollPastRows(*list, GameData::playingLevel() / kLevelsPerPage - kPagesAbove);
}

void PageParent::Show() {
  ShowTitle(State::Package);
  // The state changes on arrival, so a Back during the slide restarts it instead of leaving the
  // list.
  SlideIn([this] { state = State::Package; });
}

void PageParent::Hide() {
  SlideOut(Side::Left);
  // Changed at once, so a Back during this slide already returns to the pages.
  state = State::Level;
  ShowTitle(State::Level);
}

void PageParent::ShowTitle(State view) {
  title_Package->SetActive(view == State::Package);
  title_Level->SetActive(view == State::Level);
}

void PageParent::Back() {
  if (state == State::Package) {
    CutAnim::single->LoadLastScene();
  } else {
    Show();
    pageControl->Hide();
  }
  AudioManager::PlayClick();
}

void PageParent::SetFreezed(bool frozen) {
  for (const auto& button : pageList) button->freezed = frozen;
}

void PageParent::OnFrame(float /*dt*/) {
  if (Input::For(object()).WentDown(Key::Back)) Back();
}

}  // namespace vx
