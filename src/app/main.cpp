#include <malloc.h>

#include "app/Game.h"
#include "engine/Window.h"

namespace {

/// Blocks from this size up, such as the bitmaps of pictures, are mapped each on its own and given back when freed.
/// Left to itself, the allocator raises this bound after each such block is freed, and then keeps freed bitmaps in
/// the arenas of the threads that rasterised them: 20 MB of the home scene's memory.
constexpr int kOwnMappingFrom = 256 << 10;

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
  return vx::RunProgram(vx::Program::Game, argc, argv, [](const vx::Options& options) {
    vx::Game game(options);
    vx::Window window("Vextora", options.platform.screen);
    game.Start();
    // A sound device can take a tenth of a second to open, and nothing sounds before the home scene.
    window.Run(game.stage, [&game] { game.stage.audio.OpenDevice(); });
  });
}
