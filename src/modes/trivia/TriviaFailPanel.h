// The panel after a wrong answer or a time-up in the trivia mode: go on for an advert, or give the round up.
#pragma once

#include "shell/popups/Popup.h"

namespace vx {

class HintObject;

class TriviaFailPanel : public Popup<TriviaFailPanel, PopupId::TriviaFail> {
 public:
  Ref<Object> Buttons;  ///< carries the FailButton
  Ref<HintObject> hintObject;

  void WatchADToContinue();
  /// The advert's reward: another question under the same number.
  void Relife_New();
  void GiveUp();
  void Close();

 private:
  void OnShown() override;

  bool isclicked = false;  // the player has chosen, though the panel may still be closing
};

}  // namespace vx
