// The panel of a won trivia round: a review of its questions, and the bar that leads up to the coin chest.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/motion/Particles.h"
#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

namespace vx {

class BoxAnim;
class RewardSlider;

class TriviaSuccessPanel : public Popup<TriviaSuccessPanel, PopupId::TriviaSuccess> {
 public:
  Ref<Object> nextbtn, homebtn;
  Ref<RewardSlider> rewardSlider;
  Ref<Particles> salute;
  Ref<BoxAnim> boxAnim;
  Ref<Object> chestPrompt;  ///< asks for the tap that opens the chest
  Ref<Object> review;       ///< makes way for the chest
  Ref<Label> questionText, answerText;

  std::vector<std::pair<std::string, std::string>> QAList;  ///< the round's questions with their answers
  int qaIndex = 0;

  void AddQA(std::string question, std::string answer) { QAList.emplace_back(std::move(question), std::move(answer)); }
  void ClearQA() { QAList.clear(); }
  void InitQA() { ShowQA(qaIndex = 0); }
  void ShowQA(int i);
  void LeftClick() { TurnReview(-1); }
  void RightClick() { TurnReview(1); }

  void OnClickNext();
  void OnClickHome();
  /// Starts the opening over.
  void OpenAnim();
  void CloseSuccess(float t);

 private:
  void OnShown() override;
  void OnHidden() override;

  void TurnReview(int by);
  Routine OpenAnimCo();
  void StopPartical() { salute->Stop(); }
  void ShowChoices(bool shown);

  Routine GetCoinBox();
  void AddCoin();
  void ClearSlider() { StartRoutine(&TriviaSuccessPanel::SliderToZero); }
  Routine SliderToZero();
};

}  // namespace vx
