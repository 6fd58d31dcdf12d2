// What the controllers of the riddle, picture, phrase, emoji and daily word modes share: playing and saving the letter
// board, the boosters and their charges, the level clock, the pause, and the change from one level to the next.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/motion/Particles.h"
#include "riddle/board/KeyParent.h"
#include "riddle/boosters/Booster.h"
#include "riddle/level/LetterRules.h"
#include "riddle/level/QuestionText.h"
#include "shell/LiveMode.h"

namespace vx {

class Bravo;

class LetterMode : public LiveMode {
 public:
  /// Raised after every level start, of whichever mode.
  static inline Event<> onResetLevel;
  /// The current pass counts towards the chest.
  static inline RunLocal<bool> isGetBonus;

  /// The letter mode on screen, if any.
  static Ref<LetterMode> Live();

  explicit LetterMode(const LetterRules& rules) : rules(rules) {}

  const LetterRules& rules;

  // Set by the scene. Each may be absent.
  Ref<QuestionText> questionText;
  Ref<Object> tipBtn;
  Ref<Object> adbtn;
  Ref<Bravo> bravo;
  Ref<Particles> salute;
  Ref<Object> PicsTrans;  ///< the question or picture
  Ref<Object> valueTrans;
  Ref<Object> KeysTrans;
  Ref<Object> BtnsTrans;

  int level = 0;
  std::string key;
  std::string answer;  ///< as the mode's record stores it
  float usedTime = 0;
  bool pause = false;
  bool hadCleared = false;    ///< the useless letters were removed on this level
  bool showhint = false;      ///< its tip was bought
  bool hasPassClick = false;  ///< it is being skipped

  // Playing.
  void TakeInto(int from, const std::string& value) override;
  /// Whether the board is solved; if so, the clock stops.
  bool isWin();
  /// Judges the board if it is full (panduan: to judge). A level passes once.
  virtual void panduan(bool isgetbonus = true, bool skip = false, float delay = 0);
  bool IsDecided() const override;
  /// Gives back every letter that the player placed.
  virtual void Reset();
  virtual bool CanReset() const;
  void SaveGame();
  /// Deletes the level's stored record.
  virtual void ClearSave() {}

  // Boosters.
  void OnMagnifyingGlassClick(int itemNums) override;
  void onTrashBinClick(int itemNums) override;
  void onClickPass(int itemNums) override;
  void SkipThisLevel() override;
  void ShowTips();
  bool HadCleared() const override { return hadCleared; }
  bool IsFree() const { return rules.freeInTutorial && AreBoostersFree(); }
  /// Reveals one letter, without a charge and without judging.
  void GetHint();
  void Shopping();

  // Pausing and leaving.
  void Pause();
  void ClosePausePanel();
  /// Starts the level afresh, from the pause panel.
  void ResumeLevel();
  void SetPause(bool isPause);
  void SetButtons(bool interactable) override;
  virtual void BackToHome();
  void LoadPackage();
  static void ShowCoinPanel();
  static void HideCoinPanel();

  // After a pass.
  static void GetBonus();
  void ShowInterAd() override;
  /// The cross-promotion panel.
  static void push();
  static void pull();
  /// Acts once, however often it is called before the next level stands.
  void NextLevel() final;
  /// Clears the board away and deals the level that is now current.
  void ResetLevel();
  bool IsChangingLevel() const { return changing_; }

  /// Opens the level-complete panel once no other popup is in its way, and waits until it has grown.
  static Routine OpenSuccessPanel();
  static bool IsSuccessPanelShown();

 protected:
  // What each mode fills in.
  virtual void OnAnswerWrong() {}
  virtual void OnAnswerRight(bool isgetbonus, bool skip, float delay) = 0;
  /// It was paid for: the place for reports and missions.
  virtual void OnBoosterUsed(Booster /*booster*/) {}
  /// The reports before and after an interstitial is shown.
  virtual void OnInterstitialDue() {}
  virtual void OnInterstitialShown() {}
  /// The mode's own part of `NextLevel`, which mostly ends in `ResetLevel`.
  virtual void MoveOn() = 0;
  /// Sets up the current level, once `ResetLevel` has cleared the last one away.
  virtual void DealNextLevel() = 0;
  /// One frame later, with the level's flags and the clock reset.
  virtual void OnLevelRestarted() {}
  /// The level's record in memory, and its writing to the file. A mode that saves nothing has neither.
  virtual BoardSave* Record() { return nullptr; }
  virtual void WriteRecord() {}
  /// Whether boosters, the clear button and the shop may act.
  virtual bool IsPlayable() const;

  void OnCreated() override;
  void OnStarted() override;
  void OnFocus(bool focused) override;

  /// Builds the keys from `key` and the slots from the answer's `words`, which have blanks between them.
  void DealBoard(const std::string& words, KeyParent::Order order = KeyParent::Order::Shuffled);
  /// Whether a stored record is of this level, as it is in this version of the game.
  bool Fits(const BoardSave& record) const;
  /// Rebuilds the dealt board from a record that fits, and judges it.
  void RestoreBoard(const BoardSave& record);
  void ResetLayoutScale();
  void StopClock();
  /// The rating banner and the confetti of a bonus pass.
  Routine Celebrate(bool withVoice);
  static void CloseSuccessPanel(float seconds);

 private:
  static bool isDataRewrited(const std::string& oldone, const std::string& newone) { return oldone != newone; }
  bool HasSpareKeys() const;
  /// Takes an item or the price; opens the shop instead, and answers false, when neither is there.
  bool Charge(Booster booster, int itemNums);
  /// Locks the right letter into the current slot.
  void SearchHint();
  void ClearOthers();
  Routine ShowAnswerAndPass();

  void StartClock();
  Routine Timer();
  void SaveClock() const;
  Routine IResetLevel();

  bool passed_ = false;
  bool changing_ = false;
};

}  // namespace vx
