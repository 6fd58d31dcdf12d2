// Loaded into a program before SDL, it notes the moment the program's first frame has been presented: the steady
// clock's nanoseconds, written to the file named by VEXTORA_PRESENT_PROBE. The program itself is left unchanged.

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<bool> noted{false};

void Note() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const char* path = std::getenv("VEXTORA_PRESENT_PROBE");
  if (!path) return;
  // Written beside and renamed, so that the reader never sees half a number.
  const std::string part = std::string(path) + ".part";
  if (FILE* file = std::fopen(part.c_str(), "w")) {
    std::fprintf(file, "%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fclose(file);
    std::rename(part.c_str(), path);
  }
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  if (!noted.exchange(true)) Note();
}

/// The game's software path shows its frames without SDL_RenderPresent.
extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
  static const auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
  const int result = real(window, rects, count);
  if (!noted.exchange(true)) Note();
  return result;
}
