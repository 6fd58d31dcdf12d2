// What the picture, phrase and emoji controllers share: each plays its own numbered row of picture puzzles, with one
// saved board for the current level.
#pragma once

#include <string>
#include <vector>

#include "riddle/level/LetterMode.h"

namespace vx {

class RebusMode : public LetterMode {
 public:
  using LetterMode::LetterMode;

  std::vector<std::string> phase;  ///< the words of the answer; `answer` has them joined

  virtual int StoredLevel() const = 0;
  virtual void StoreLevel(int number) = 0;
  virtual int LevelCount() const = 0;

  /// Sets up the stored level.
  virtual void InitGame() { StartRoutine(&RebusMode::Init); }

 protected:
  /// Reads `level` into `key` and `phase` and shows its picture. False when there is no such level.
  virtual bool ReadLevel() = 0;
  virtual KeyParent::Order KeyOrder() const { return KeyParent::Order::Shuffled; }
  /// Begins an empty record.
  virtual void InitRecord() = 0;
  /// Replaces it by the saved one, if there is one.
  virtual bool LoadRecord() = 0;
  /// Restores what the mode keeps in that record beside the board.
  virtual void CoverBySaveObj() = 0;
  /// The board stands, fresh or restored.
  virtual void OnLevelDealt() {}
  virtual bool OffersAdvert() const;

  void OnStarted() override;
  void OnBoosterUsed(Booster booster) override;
  void DealNextLevel() override;

  /// Stores the next level as the current one.
  void Advance() { StoreLevel(++level); }
  /// Fills the level-complete panel and opens it.
  Routine ShowResult(bool hasReward);

 private:
  Routine Init();
  void InitData();
  /// Leaves for the home scene instead when the mode has no level left.
  void InitLevel();
  Routine Leave();
};

}  // namespace vx
