// The engine under a load above any of the game's screens: 500 objects, of which 100 are moving; and the heaviest
// picture of a screen, turning.

#include <benchmark/benchmark.h>

#include "engine/draw/Offscreen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Platform.h"
#include "support/TempDir.h"

namespace vx {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A background and 250 lettered tiles; 50 of them slide and 50 pulse.
struct Crowd {
  Crowd() {
    stage.root().AddChild("background").Add<Image>(stage.resources.LoadSprite("theme1/background")).SetNativeSize();
    for (int i = 0; i < 250; ++i) {
      Object& tile = stage.root().AddChild("tile");
      tile.size = {80, 80};
      tile.position = Vec2(i % 12, i / 12) * 86.0f - Vec2{473, 860};
      auto& face = tile.Add<Image>(stage.resources.LoadSprite("ui/tile/orange"));
      tile.AddChild("letter").Add<Label>(std::string(1, static_cast<char>('A' + i % 26)));
      if (i % 5 == 0) face.MoveYTo(tile, tile.position.y + 40, 0.7f).Loops(Tween::kForever, Tween::Loop::Yoyo);
      if (i % 5 == 1) face.ScaleTo(tile, 0.7f, 0.7f).Loops(Tween::kForever, Tween::Loop::Yoyo);
    }
  }

  TempDir data;
  Platform platform{{.dataDir = data.Path(), .assetsDir = VEXTORA_ASSETS_DIR}};
  Stage stage;
};

void CrowdUpdate(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) crowd.stage.Step(kFrame);
}
BENCHMARK(CrowdUpdate)->Unit(benchmark::kMillisecond);

void CrowdDrawInSoftwareAt540x960(benchmark::State& state) {
  Crowd crowd;
  Offscreen offscreen({540, 960});
  offscreen.Draw(crowd.stage);
  for (auto _ : state) {
    crowd.stage.Step(kFrame);
    offscreen.Draw(crowd.stage);
  }
}
BENCHMARK(CrowdDrawInSoftwareAt540x960)->Unit(benchmark::kMillisecond);

/// The rays behind the level-complete banner, tinted, over a background: at rest when the argument is 0, turning
/// when it is 1. SDL's software renderer turns the whole picture again in every frame.
void RaysDrawInSoftwareAt540x960(benchmark::State& state) {
  constexpr float kRaysSize = 1300;  // as the banner shows them
  constexpr Color kTint = Color::Hex(0xffe066);
  TempDir data;
  Platform platform{{.dataDir = data.Path(), .assetsDir = VEXTORA_ASSETS_DIR}};
  Stage stage;
  stage.root().AddChild("background").Add<Image>(stage.resources.LoadSprite("theme1/background")).SetNativeSize();
  Object& rays = stage.root().AddChild("rays");
  rays.size = {kRaysSize, kRaysSize};
  auto& picture = rays.Add<Image>(stage.resources.LoadSprite("ui/rays"));
  picture.color = kTint;
  if (state.range(0) == 1) picture.RotateTo(rays, -360, 20).Loops(Tween::kForever);
  Offscreen offscreen({540, 960});
  offscreen.Draw(stage);
  for (auto _ : state) {
    stage.Step(kFrame);
    offscreen.Draw(stage);
  }
}
BENCHMARK(RaysDrawInSoftwareAt540x960)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
