/*
 * Drives the loading screen from a simulated percentage, not from the real state of the scene
 * load. The home scene loads in the background but is held back, while the fixed steps raise the
 * number, read the tables once on the way and may pause just short of the end for an advert.
 * HandOver then lets the scene in.
 */
#include "shell/LoadAB.h"

#include "core/levels/RiddlesReader.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engine/scene/Stage.h"
#include "platform/Platform.h"
#include "shell/UITheme.h"
#include "shell/transition/SceneNames.h"
#include "shell/widgets/ProgressImg.h"

namespace vx {
namespace {

constexpr int kFrameRate = 60;
constexpr float kTargetSpeed = 0.4f;
constexpr float kChaseRate = 3;
constexpr float kReadTablesAt = 0.6f;
constexpr float kNearlyDone = 0.99f;
constexpr float kLongestWait = 5;
constexpr int kLastLevelWithoutAdvert = 5;

}  // namespace

void LoadAB::OnCreated() {
  Stage::Get().targetFrameRate = kFrameRate;
  BecomeRunLong(_instance);
}

Routine LoadAB::LoadHome() {
  co_await EndOfFrame();
  async = Stage::Get().LoadSceneHeld(ThemedScene(kHomeScene, UITheme::themeID()));
}

void LoadAB::OnFixedStep() {
  if (handedOver_ || !loadProgress) return;
  loadtime += Stage::kFixedStep;
  target += kTargetSpeed * Stage::kFixedStep;
  // The number trails its target by about 0.13 once both are moving, so it passes 0.99 after
  // roughly 2.3 seconds.
  p += (target - p) * kChaseRate * Stage::kFixedStep;

  if (p > kReadTablesAt && !std::exchange(loading, true)) {
    RiddlesReader::single->ReadRiddlesDic();
    RiddlesReader::single->ReadPictureRiddles();
    RiddlesReader::single->ReadPhraseData();
  }
  // Held at exactly 0.99, the number fails the strict comparison below, so the hand-over waits.
  // The limit in loadtime ends this after five seconds.
  if (p > kNearlyDone && WaitsForAdvert()) p = kNearlyDone;
  loadProgress->text = std::to_string(static_cast<int>(p * 100));
  if (p > kNearlyDone) HandOver();
}

bool LoadAB::WaitsForAdvert() const {
  return !Platform::Get().device.isEditor && GameData::level() > kLastLevelWithoutAdvert &&
         MPlayerPrefs::GetInt(PlayerKeyManager::adFree) == 0 && !isOpenAdReady() && loadtime < kLongestWait;
}

void LoadAB::HandOver() {
  handedOver_ = true;
  fillbar->UpdateProgress(1);
  loadProgress->text = "100";
  showOpenAd();
  // LoadHome must have stored the held scene by now.
  async->allowActivation = true;
}

}  // namespace vx
