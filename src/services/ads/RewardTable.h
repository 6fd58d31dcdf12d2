// Who is paid for a rewarded advert. A panel registers for its callback number, and is reached for as long as it lives:
//   RewardTable::OnPayout(RewardId::Shop, *this, &ShoppingPanel::RewardPanelIn);
#pragma once

#include <functional>
#include <map>

#include "engine/Ref.h"
#include "platform/RunLocal.h"

namespace vx {

/// The callback numbers, by what asks for the advert.
enum class RewardId {
  DoubleSignIn = 0,
  LevelComplete = 1,
  LevelButton = 2,
  Shop = 3,
  PictureTicket = 4,
  PictureChest = 5,
  MonthChest = 6,
  ActivityChest = 7,
  DailyResult = 8,
  SurpriseChest = 9,
  TriviaContinue = 10,
  SignInCard = 11,
  SignInClaim = 12,
  QuizDelete = 13,
  QuizReset = 14,
  QuizRight = 15,
  QuizTryAgain = 16,
};

class RewardTable {
 public:
  /// What the button in a level pays, and so does a number outside the table.
  static constexpr int kCoins = 15;

  // `action` is a member function of `panel`. The newest registration for a number replaces the one before.
  template <class Panel, class Action>
  static void OnPayout(RewardId id, Panel& panel, Action action) {
    (*payouts)[id] = {panel, std::bind_front(action, &panel)};
  }
  /// For when the advert closes, whether it paid or not.
  template <class Panel, class Action>
  static void OnDismissal(RewardId id, Panel& panel, Action action) {
    (*dismissals)[id] = {panel, std::bind_front(action, &panel)};
  }

  /// A reward whose panel is gone is logged and not paid.
  static void Pay(RewardId id);
  /// Throws when the panel that asked to hear of it is gone.
  static void Dismiss(RewardId id);

 private:
  struct Entry {
    Ref<const Referable> panel;
    std::function<void()> action;
  };

  static inline RunLocal<std::map<RewardId, Entry>> payouts;
  static inline RunLocal<std::map<RewardId, Entry>> dismissals;
};

}  // namespace vx
