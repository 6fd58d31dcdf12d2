/*
 * Lays out the loading screen and gives LoadAB references to its spinner and its number.
 */
#include "scenes/LoadingScene.h"

#include "scenes/kit/Kit.h"
#include "services/remote/update/GetUpdateJson.h"
#include "shell/LoadAB.h"
#include "shell/widgets/ProgressImg.h"

namespace vx {

void BuildLoadingScene(Object& scene, const Theme& theme) {
  ui::Background(scene, theme);
  ui::Logo(scene, theme).root.At(0, 400);
  ui::Picture(scene, "mascot/think").At(14, -190).Scale(1.2f);

  scene.Add<GetUpdateJson>();
  auto& loader = ui::Group(scene, "LoadAB").Add<LoadAB>();
  const ui::Node pill = ui::Picture(scene, "ui/pill").Size(360, 120).At(0, -570).Colored(theme.well);
  loader.fillbar = ui::Picture(pill, "ui/spinner").Size(84, 84).At(-116, 0).With<ProgressImg>();
  // The number is aligned right and the percent sign is a label of its own, so longer numbers grow
  // to the left and the sign stays put.
  loader.loadProgress = ui::Heading(pill, "0", 64, {150, 90}, theme.outline).At(10, 0).Aligned(Align::Right);
  ui::Heading(pill, "%", 48, {64, 90}, theme.outline).At(114, -6);
}

}  // namespace vx
