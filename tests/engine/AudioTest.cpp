// The mixer on SDL's stand-in device, which plays in real time but is heard by no one.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Resources.h"

namespace vx {
namespace {

TEST(Audio, AClipStartedOverAndOverRingsOnAFewChannelsAndLeavesTheRestFree) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Resources resources(VEXTORA_ASSETS_DIR);
  Audio audio(resources);
  audio.OpenDevice();
  ASSERT_EQ(SDL_GetCurrentAudioDriver(), std::string("dummy"));

  // The longest effect, so that none ends while the test counts, as a coin's ring does once a frame.
  constexpr int kStarts = 40;
  for (int i = 0; i < kStarts; ++i) audio.PlayOnce("Sounds/levelclear");
  const int ringing = Mix_Playing(-1);
  EXPECT_GE(ringing, 2);
  EXPECT_LE(ringing, 4);

  audio.PlayOnce("Sounds/click");
  EXPECT_EQ(Mix_Playing(-1), ringing + 1);
}

// The device opens only once the first frame is up, and the music may have been asked for before.
TEST(Audio, MusicAskedForBeforeTheDeviceOpensStartsWithItUnlessStoppedMeanwhile) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Resources resources(VEXTORA_ASSETS_DIR);
  {
    Audio audio(resources);
    audio.PlayMusic("Sounds/bgm");
    audio.OpenDevice();
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.StopMusic();
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  }
  Audio audio(resources);
  audio.PlayMusic("Sounds/bgm");
  audio.StopMusic();
  audio.OpenDevice();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace vx
