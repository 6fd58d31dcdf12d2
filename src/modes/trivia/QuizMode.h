// What the trivia mode and the daily quiz share: the question on screen with its options, the countdown and the helps.
#pragma once

#include <array>
#include <string>

#include "engine/ui/Label.h"
#include "modes/trivia/QuestionList.h"
#include "riddle/choice/OptionGroup.h"
#include "shell/LiveMode.h"

namespace vx {

class FailTextAnim;
class HintObject;
class QuizFeedback;

class QuizMode : public LiveMode {
 public:
  Ref<Label> questionJindu;  ///< "2 / 3"; jindu is pinyin for "progress"
  Ref<Object> progressBar;   ///< holds it, beside the lamps
  Ref<Label> QuestionText;
  Ref<OptionGroup> OptionsList;
  Ref<Object> clockTime;  ///< the countdown's number
  Ref<FailTextAnim> failText;
  Ref<QuizFeedback> feedback;
  Ref<HintObject> comingSoon;  ///< follows the player home when there are no questions

  QuestionList CategoryDic;
  std::string questionID;
  std::string question;
  std::array<std::string, 4> options;  ///< the right answer first

  int questNums = 3;     ///< questions in the run
  int optionsNum = 4;    ///< options in use
  int answer_count = 1;  ///< the number of the question being asked

  bool isWin = false;       ///< the last answer was right
  bool isAnswered = false;  ///< or its time is up
  bool isStart = false;     ///< the options have appeared
  bool timePause = false;
  bool isTimeup = true;  ///< also until the first countdown starts
  // The helps used on this question.
  bool wasRemove = false;
  bool chooseRight = false;

  const std::string& answer() const { return options[0]; }
  bool isOptionRight(const OptionButton& option) const { return option.option == answer(); }
  /// Whether the question takes an answer.
  bool IsOpen() const { return isStart && !isAnswered; }

  void LoadCategoryDic() { CategoryDic = QuestionList::Load(listFolder_); }
  /// Puts up the next question of the list under the current number.
  virtual void ReadQuestion();
  /// Takes the options away.
  void Reset() { OptionsList->HideAll(); }
  void SetTimePause() override { timePause = true; }
  void SetTimeContinue() override { timePause = false; }

  bool IsDecided() const override { return isWin; }
  bool RefusesShop() const override { return false; }

 protected:
  explicit QuizMode(std::string listFolder) : listFolder_(std::move(listFolder)) {}

  /// The scene has started, and there are questions to ask.
  virtual void Begin() = 0;
  /// Adapts `question` and `options`, as the list has them, for display.
  virtual void PrepareTexts() {}
  int QuestionNumber() const;

  /// Settles the question: leaves the chosen option and the right one, and sets `isWin`.
  void Judge(OptionButton& option);

  /// Starts the countdown over. Time runs out only while no popup is open.
  void StartTimer(int seconds);
  void StopTimer() { StopRoutine(&QuizMode::Timer); }
  /// Ends the run where it stands and takes the player home.
  void LeaveRun();
  /// Whether this second counts, given that the app has the focus.
  virtual bool ClockRuns() const = 0;
  virtual void TimeUp();

  // Whether a help may be used now; most refusals are logged.
  bool MayRemove() const;
  bool MayChoose() const;
  bool MayChange(bool isSpent) const;
  void RemoveWrongOptions();
  /// The right option, in its right look.
  template <class Option>
  Option& RevealAnswer() {
    return static_cast<Option&>(RevealRightOption());
  }

 private:
  void OnCreated() override;
  void OnStarted() override;

  void ShowOption();
  Routine Timer(int seconds);
  Routine LeaveForLackOfQuestions();
  OptionButton& RevealRightOption();

  std::string listFolder_;
};

}  // namespace vx
