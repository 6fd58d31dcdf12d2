// The controller of the riddle scene, in which the whole main sequence is played. It deals each level to the view of
// its form, counts the pass and moves on without leaving the scene.
#pragma once

#include <string>

#include "riddle/level/LetterMode.h"
#include "riddle/level/LevelForm.h"

namespace vx {

class Special;

class GameControl : public LetterMode {
 public:
  static inline Ref<GameControl> single;

  GameControl() : LetterMode(kRiddleRules) {}

  // The three views; one is shown at a time.
  Ref<Object> RiddlesObject;
  Ref<Object> TriviaObject;
  Ref<Object> SentenceObject;
  Ref<LevelForm> TriviaCtrl;
  Ref<LevelForm> SentenceCtrl;
  Ref<Object> boosterArea;  ///< around `BtnsTrans`; riddles and sentences share it
  Ref<Special> special;

  std::string mode;  ///< the form of the current level
  bool others_isGuide = false;

  /// The preference key that records the rate prompt of the level being played.
  static std::string ratepath();

  void InitGame();
  /// Passes the level. With `skip` and no bonus the next one follows after `delay`; otherwise the celebration does.
  void Success(bool isgetbonus, bool skip, float delay);
  void SpecialAnim();

  void TakeInto(int from, const std::string& value) override;
  void ClearSave() override;
  bool PausesOnBackKey() const override;
  void SetCovered(bool isCovered) override { SetPause(isCovered); }

  // These go to the multiple-choice or sentence view while that is up.
  void OnMagnifyingGlassClick(int itemNums) override;
  void onTrashBinClick(int itemNums) override;
  void onClickPass(int itemNums) override;
  void SkipThisLevel() override;
  void Reset() override;
  bool CanReset() const override;
  bool HadCleared() const override;
  bool IsDecided() const override;
  bool RefusesShop() const override;
  bool RefusesAdvert() const override;

 private:
  void OnCreated() override;
  void OnStarted() override;

  Routine Init();
  void InitData();
  void InitLevel();
  void InitRiddle(const LevelRecord& record);
  /// Restores the dealt board from its stored record, or begins a fresh record.
  void CoverBySaveObj();
  void ShowView(const std::string& form);
  void CheckRate();

  void OnAnswerWrong() override;
  void OnAnswerRight(bool isgetbonus, bool skip, float delay) override;
  void SetSuccessPanel(bool hasReward);
  Routine SuccessIn(int passed, float delay);
  void OnBoosterUsed(Booster booster) override;
  void OnInterstitialDue() override;
  void OnInterstitialShown() override;

  void MoveOn() override;
  void OfferSignIn();
  void DealNextLevel() override;
  void OnLevelRestarted() override;

  BoardSave* Record() override;
  void WriteRecord() override;

  Ref<LevelForm> form_;  // empty on a riddle level
};

}  // namespace vx
