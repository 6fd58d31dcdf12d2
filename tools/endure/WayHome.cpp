#include "endure/WayHome.h"

#include <algorithm>

#include "endure/Answers.h"
#include "shell/LiveMode.h"
#include "shell/home/StartAnim.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr int kMostMoves = 400;
constexpr double kMoveTime = 0.5;
constexpr double kLongestWait = 15;
constexpr const char* kBackKey = "the back key";
constexpr const char* kAnswer = "the answer";

bool IsOnItsWay(Phone& phone) {
  if (phone.stage().suspended) return false;
  if (IsInScene(kLoadingScene) || CutAnim::single->IsChanging()) return true;
  // A solved level leads on by itself, to its result panel or to the next level, and until then refuses the pause
  // that is the way home. A player waits for it too.
  if (LiveMode::current && LiveMode::current->IsDecided() && phone.harness().Popups().empty()) return true;
  return IsInScene(kHomeScene) && !phone.stage().root().GetInChildren<StartAnim>()->IsOver();
}

/// What a player can do, by name. Controls of one name count as one move, made on any of them.
std::map<std::string, const ScreenItem*> MovesOf(const std::vector<ScreenItem>& tappables) {
  std::map<std::string, const ScreenItem*> moves{{kBackKey, nullptr}};
  for (const ScreenItem& item : tappables) moves.emplace(item.object->name, &item);
  // The first-level guide lets nobody go before the level is solved.
  if (const ScreenItem* right = RightTap(tappables)) moves[kAnswer] = right;
  moves.erase("QuitGame");
  return moves;
}

}  // namespace

// The game cannot be wound back, so the search walks: in each place it makes the move that it has made least often.
void WayHome::Walk() {
  std::map<std::string, std::map<std::string, int>> timesMade;
  for (int made = 0; made < kMostMoves; ++made) {
    for (double waited = 0; waited < kLongestWait && IsOnItsWay(phone_); waited += kMoveTime) phone_.Wait(kMoveTime);
    std::vector<ScreenItem> tappables = phone_.Tappables();
    phone_.trial.random().Shuffle(tappables);
    const auto moves = MovesOf(tappables);
    if (IsInScene(kHomeScene) && phone_.harness().Popups().empty() && moves.contains("LoadGame")) {
      return phone_.trial.Count("ways home");
    }

    const std::string place = phone_.Place();
    const auto& [name, item] = *std::ranges::min_element(moves, {}, [&](const auto& move) {
      const bool leadsOut = move.first.find("Home") != std::string::npos || move.first.starts_with("Close");
      return std::tuple(timesMade[place][move.first], !leadsOut, move.first != exits_[place], move.first != kBackKey);
    });
    ++timesMade[place][name];
    phone_.Note("on the way home, " + name);
    item ? phone_.Tap(item->pixels.Centre()) : phone_.Push(KeyEvent{Key::Back});
    phone_.Wait(kMoveTime);
    if (phone_.Place() != place) exits_[place] = name;
  }
  throw std::runtime_error("No way home from " + phone_.Place());
}

}  // namespace vx
