#include "app/Game.h"
#include "engine/Window.h"

int main(int argc, char** argv) {
  return vx::RunProgram(vx::Program::Game, argc, argv, [](const vx::Options& options) {
    vx::Game game(options);
    vx::Window window("Vextora", options.platform.screen);
    game.stage.audio.OpenDevice();
    game.Start();
    window.Run(game.stage);
  });
}
