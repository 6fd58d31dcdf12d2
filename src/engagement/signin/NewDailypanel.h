// The daily sign-in as players meet it: one card is free, each further one costs an advert, and the sum is claimed
// as it is or doubled by one more advert. It stands over the panel manager's popups and is not one of them.
#pragma once

#include <vector>

#include "engagement/signin/DailyCard.h"

namespace vx {

class NewDailypanel : public Component {
 public:
  static inline Ref<NewDailypanel> single;

  std::vector<Ref<DailyCard>> cards;
  Ref<Object> buttons;     ///< the two claims and the sum
  Ref<Label> totalText;    ///< the sum
  Ref<Object> invitation;  ///< stands in their place until the first card is turned

  bool IsClaimed() const { return gotReward; }

  void Open();
  void Close() { object().SetActive(false); }
  /// Deals fresh cards.
  void Init();
  void InitCards();

  /// Draws the coins of the card being turned.
  int GetCardRewardCount() const;
  /// Remembers which card waits for its advert; the card itself keeps the count.
  void SetCardReward(int /*count*/, int idx) { cardIndex = idx; }
  void OnCardADReward() { cards[cardIndex]->ShowCardAndGetReward(); }
  void AddReward(int count);
  /// Runs after every turned card.
  void AfterClickFirstCard();

  void OnClickClaim();
  void OnClickAdClaim();
  void AdClaim_Callback();
  void GetReward();
  void Sign();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  int totalReward = 0;
  bool gotReward = false;
  int cardIndex = 0;
};

}  // namespace vx
