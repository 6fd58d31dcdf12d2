// The controller of the emoji scene.
#pragma once

#include "modes/RebusMode.h"
#include "modes/emoji/EmojiPicture.h"

namespace vx {

// The base class calls these overrides as a level is read, saved and passed, and most of them hand
// on to GameData, EmojiSaveClass or the picture.
class EmojiControl : public RebusMode {
 public:
  // Set in OnCreated, so it is empty before then.
  static inline Ref<EmojiControl> single;

  EmojiControl() : RebusMode(kEmojiRules) {}

  Ref<EmojiPicture> emoji;

  // Counts one past LevelCount once the last level is done.
  int StoredLevel() const override;
  void StoreLevel(int number) override;
  int LevelCount() const override;

  /// An emoji level cannot be skipped.
  void SkipThisLevel() override {}
  void ClearSave() override;
  VideoSource AdvertSource() const override { return VideoSource::PlayingEmoji; }

 private:
  void OnCreated() override;
  void OnStarted() override;

  bool ReadLevel() override;
  bool OffersAdvert() const override;

  void InitRecord() override;
  bool LoadRecord() override;
  void CoverBySaveObj() override;
  // Points at the object EmojiSaveClass holds, so the caller does not own it.
  BoardSave* Record() override;
  void WriteRecord() override;

  void OnAnswerWrong() override;
  void OnAnswerRight(bool isgetbonus, bool skip, float delay) override;
  Routine SuccessIn();
  void OnInterstitialShown() override;
  void MoveOn() override;
};

}  // namespace vx
