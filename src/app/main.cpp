#include "app/Game.h"
#include "engine/Window.h"

int main(int argc, char** argv) {
  return vx::RunProgram(vx::Program::Game, argc, argv, [](const vx::Options& options) {
    vx::Game game(options);
    vx::Window window("Vextora", options.platform.screen);
    game.Start();
    // A sound device can take a tenth of a second to open, and nothing sounds before the home scene.
    window.Run(game.stage, [&game] { game.stage.audio.OpenDevice(); });
  });
}
