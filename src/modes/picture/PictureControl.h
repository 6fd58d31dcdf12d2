// The controller of the picture scene and of the phrase scene.
#pragma once

#include "engine/ui/Image.h"
#include "modes/RebusMode.h"

namespace vx {

class PictureControl : public RebusMode {
 public:
  static constexpr float kPictureHeight = 420;

  static inline Ref<PictureControl> single;

  explicit PictureControl(bool isPhraseMode) : RebusMode(kPictureRules), isPhraseMode(isPhraseMode) {}

  const bool isPhraseMode;
  Ref<Image> picture;
  int questCount = 0;  ///< levels passed since the scene was entered

  int StoredLevel() const override;
  void StoreLevel(int number) override;
  int LevelCount() const override;

  void InitGame() override;
  /// Moves on a second from now.
  void NextQuest();
  void ClearSave() override;
  VideoSource AdvertSource() const override;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame(float dt) override;

  bool ReadLevel() override;
  void InitPicture(const std::string& pictureName);
  KeyParent::Order KeyOrder() const override;
  void OnLevelDealt() override;

  void InitRecord() override;
  bool LoadRecord() override;
  void CoverBySaveObj() override;
  BoardSave* Record() override;
  void WriteRecord() override;

  void OnAnswerWrong() override;
  void OnAnswerRight(bool isgetbonus, bool skip, float delay) override;
  Routine SuccessIn(bool hasReward);
  void OnInterstitialShown() override;
  void MoveOn() override;
  void OnLevelRestarted() override;
};

}  // namespace vx
