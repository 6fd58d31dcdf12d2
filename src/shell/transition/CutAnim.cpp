/*
 * Runs a scene change as coroutines linked by events. EndAnimCo raises onEndAnimStart to block
 * input, closes the cover and has LoadSceneCo load the scene without activating it. onEndAnimEnd
 * then releases the scene, whose arrival starts StartAnimCo to open the cover, and
 * onNewSceneLoaded lifts the mask. The mask's active state doubles as the flag that a change is
 * running.
 */
#include "shell/transition/CutAnim.h"

#include <array>

#include "engine/scene/Stage.h"
#include "platform/Log.h"
#include "shell/UITheme.h"

namespace vx {
namespace {

constexpr float kCoverTime = 0.35f;
constexpr float kHoldTime = 0.3f;
constexpr float kUncoverTime = 0.3f;
constexpr float kInputReturnsAfter = 0.35f;

struct CoverPicture {
  int number;  ///< of its resource
  float coverDelay;
  float uncoverDelay;
};
// The halves lead on the way in and the emblem on the way out. The last layer arrives after 0.35 +
// 5/60, about 0.43 s, well before the 0.65 s at which the scene may activate.
constexpr std::array<CoverPicture, 5> kPictures{
    {{5, 0, 7 / 60.0f}, {4, 0, 5 / 60.0f}, {1, 3 / 60.0f, 0}, {2, 4 / 60.0f, 0}, {3, 5 / 60.0f, 0}}};

}  // namespace

void CutAnim::OnCreated() {
  if (!BecomeRunLong(single)) return;
  mask->SetActive(false);
  LoadPic();
  // Recorded before anything moves, since StartAnimCo sends the pictures back to these places and
  // angles.
  for (const Ref<Image>& pic : pics) {
    trans.push_back(pic->object().position);
    rots.push_back(pic->object().rotation);
  }
  onEndAnimStart.Join(*this, &CutAnim::StartLoadScene);
  onEndAnimEnd.Join(*this, &CutAnim::LoadNewScene);
  onNewSceneLoaded.Join(*this, &CutAnim::OnNewSceneIn);
  Stage::Get().onSceneChanged.Join(*this, &CutAnim::OnSceneChanged);
}

void CutAnim::LoadPic() {
  // Every theme other than 0 shares the pictures of theme 1.
  const int theme = UITheme::themeID() == 0 ? 0 : 1;
  for (std::size_t i = 0; i < pics.size(); ++i) {
    pics[i]->sprite = Resources::Get().LoadSprite(fmt::format("CutAnim/{}/{}", theme, kPictures[i].number));
    pics[i]->SetNativeSize();
  }
}

void CutAnim::LoadThemed(const std::string& scene) { LoadScene(ThemedScene(scene, UITheme::themeID())); }

void CutAnim::LoadScene(const std::string& name) {
  if (!IsChanging()) StartRoutine(&CutAnim::EndAnimCo, name);
}

Routine CutAnim::EndAnimCo(std::string name) {
  // Raised before the first wait, so that the mask is up while the cover closes and further
  // requests are ignored.
  onEndAnimStart.Raise(name);
  co_await EndOfFrame();
  for (std::size_t i = 0; i < pics.size(); ++i) {
    MoveTo(pics[i], {0, 0}, kCoverTime).Ease(Ease::OutQuad).Delay(kPictures[i].coverDelay);
    RotateTo(pics[i], 0, kCoverTime).Ease(Ease::OutCubic).Delay(kPictures[i].coverDelay);
  }
  co_await Seconds(kCoverTime);
  StartRoutine(&CutAnim::LoadSceneCo, name);
  // The hold gives LoadSceneCo time to set async, which LoadNewScene reads.
  co_await Seconds(kHoldTime);
  onEndAnimEnd.Raise();
}

Routine CutAnim::LoadSceneCo(std::string name) {
  co_await EndOfFrame();
  async = Stage::Get().LoadSceneHeld(name);
  // The new scene is still held, so sceneName gives the one being left. A failed load keeps the
  // earlier lastScene.
  if (!async->failed) lastScene = Stage::Get().sceneName();
}

Routine CutAnim::StartAnimCo() {
  co_await EndOfFrame();
  for (std::size_t i = 0; i < pics.size(); ++i) {
    MoveTo(pics[i], trans[i], kUncoverTime).Ease(Ease::InQuad).Delay(kPictures[i].uncoverDelay);
    RotateTo(pics[i], rots[i], kUncoverTime).Ease(Ease::InCubic).Delay(kPictures[i].uncoverDelay);
  }
  co_await Seconds(kInputReturnsAfter);
  onNewSceneLoaded.Raise();
}

void CutAnim::StartLoadScene(const std::string& name) {
  Log::Info("start loading {}", name);
  mask->SetActive(true);
  // The mask stops only taps; this also stops the back key.
  Stage::Get().input.Capture(*mask);
}

void CutAnim::LoadNewScene() {
  if (async->failed) {
    // No scene change follows a failed load, so the cover must be opened from here, over the old
    // scene.
    StartRoutine(&CutAnim::StartAnimCo);
  } else {
    async->allowActivation = true;
  }
}

void CutAnim::OnSceneChanged(const std::string& /*name*/) {
  // A scene loaded directly has no cover to open.
  if (IsChanging()) StartRoutine(&CutAnim::StartAnimCo);
}

}  // namespace vx
