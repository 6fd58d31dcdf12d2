/*
 * Checks the sound and music switches and the fit of the camera and canvas to the screen. The
 * music cases share one stage and reset it by hand, while each screen size needs a restart to take
 * effect.
 */
#include <limits>

#include "core/CoreTest.h"
#include "core/device/AudioManager.h"
#include "core/device/CameraScript.h"
#include "core/device/CanvasScale.h"

namespace vx {
namespace {

using DeviceTest = CoreTest;

TEST_F(DeviceTest, TheSoundSwitchSilencesEveryClip) {
  std::vector<AudioClip> played;
  stage->audio.onPlayed.Join(Spawn<AudioManager>(), [&](const AudioClip& clip) { played.push_back(clip); });
  AudioManager::SwitchSound();
  AudioManager::PlayClick();
  AudioManager::PlaySound(AudioManager::hint);
  AudioManager::SwitchSound();
  AudioManager::PlayClick();
  EXPECT_THAT(played, testing::ElementsAre("Sounds/click"));
}

TEST_F(DeviceTest, TheMusicPlaysOnlyWhileItsSwitchIsOne) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  // The switch stores the distance from 1: 2 gives 1 and -1 gives 2. For the least int that
  // distance does not fit, and the largest int is expected.
  for (const auto& [before, after] :
       {std::pair{1, 0}, {0, 1}, {2, 1}, {-1, 2}, {kLeast, std::numeric_limits<int>::max()}}) {
    // Music left on by the previous case would hide a PlayMusic that does nothing.
    AudioManager::StopMusic();
    prefs().Set("Music", before);
    AudioManager::PlayMusic();
    EXPECT_EQ(AudioManager::IsMusicPlaying(), before == 1);
    AudioManager::SwitchMusic();
    EXPECT_EQ(prefs().GetInt("Music"), after);
    EXPECT_EQ(AudioManager::IsMusicPlaying(), after == 1);
  }
}

TEST_F(DeviceTest, TheDesignedAreaFitsEveryScreen) {
  // A wider screen keeps the height of 1920 and gains width; a taller one keeps 1080 and gains
  // height.
  for (const auto& [screen, halfHeight, canvas] : {std::tuple{ScreenSize{1080, 1920}, 9.6f, Vec2(1080, 1920)},
                                                   {{768, 1024}, 9.6f, {1440, 1920}},
                                                   {{720, 1600}, 12.0f, {1080, 2400}}}) {
    options.screen = screen;
    Restart();
    Spawn<CameraScript>();
    Spawn<CanvasScale>();
    EXPECT_FLOAT_EQ(stage->viewport.cameraHalfHeight, halfHeight);
    EXPECT_LT(Length(stage->viewport.CanvasSize() - canvas), 0.01f) << screen.width;
  }
}

}  // namespace
}  // namespace vx
