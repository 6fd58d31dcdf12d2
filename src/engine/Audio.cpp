#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>

#include "engine/Owned.h"
#include "engine/Resources.h"
#include "platform/Log.h"

namespace vx {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;  // 12 ms: a tap is heard at once
constexpr int kChannels = 32;
/// A clip started again while this many copies of it still ring only adds loudness, and would soon take every channel.
constexpr int kVoicesPerClip = 4;
/// Long enough that the volume steps, one to a buffer, make no clicks.
constexpr int kMusicFadeMs = 300;

}  // namespace

/// An open sound device and the sounds loaded for it.
class Audio::Mixer {
 public:
  Mixer() { Mix_AllocateChannels(kChannels); }
  ~Mixer() {
    Mix_HaltMusic();
    clips_.clear();
    music_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayOnce(const std::string& file) {
    const auto [entry, isNew] = clips_.try_emplace(file);
    if (isNew) entry->second.reset(Checked(Mix_LoadWAV(file.c_str()), file));
    Mix_Chunk* chunk = entry->second.get();
    if (chunk && Voices(chunk) < kVoicesPerClip) Mix_PlayChannel(-1, chunk, 0);
  }

  // The loop starts on what its end rings into, so it fades in rather than start on a step.
  void PlayMusic(const std::string& file) {
    Mix_HaltMusic();
    music_.reset(Checked(Mix_LoadMUS(file.c_str()), file));
    if (music_) Mix_FadeInMusic(music_.get(), -1, kMusicFadeMs);
  }

  /// The music is kept until it has faded out or another starts, since freeing it would wait for the fade.
  void StopMusic() { Mix_FadeOutMusic(kMusicFadeMs); }

 private:
  template <class Sound>
  static Sound* Checked(Sound* sound, const std::string& file) {
    if (!sound) Log::Error("Cannot load the sound {}: {}", file, Mix_GetError());
    return sound;
  }

  static int Voices(const Mix_Chunk* chunk) {
    int voices = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      voices += Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
    }
    return voices;
  }

  std::unordered_map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
};

Audio::Audio(const Resources& resources) : resources_(resources) {}

Audio::~Audio() = default;

void Audio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
    mixer_ = std::make_unique<Mixer>();
    if (!music_.empty()) mixer_->PlayMusic(resources_.FileOf(music_, ".wav"));
  } else {
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void Audio::PlayOnce(const AudioClip& clip) {
  if (mixer_) mixer_->PlayOnce(resources_.FileOf(clip, ".wav"));
  onPlayed.Raise(clip);
}

void Audio::PlayMusic(const AudioClip& clip) {
  music_ = clip;
  if (mixer_) mixer_->PlayMusic(resources_.FileOf(clip, ".wav"));
}

void Audio::StopMusic() {
  music_.clear();
  if (mixer_) mixer_->StopMusic();
}

}  // namespace vx
