/*
 * Builds the logo and its surroundings and hands each moving part to the theme's intro component.
 * The component is chosen first, since both kinds are used as a StartAnim from then on, and the
 * parts common to the themes are filled in last. The caller gets the intro back so that the
 * scene's buttons can join it.
 */
#include "scenes/home/Title.h"

#include "engine/Resources.h"
#include "scenes/kit/Kit.h"
#include "shell/home/StartAnim_theme1.h"
#include "shell/home/StartAnim_theme2.h"

namespace vx {
namespace {

constexpr float kTitleY = 390;

StartAnim& DecorateDesk(ui::Node title, const Theme& theme) {
  auto& intro = title.Add<StartAnim_theme1>();
  intro.round = ui::Picture(title, theme.Art("round")).At(0, 20).Size(800, 800);
  intro.book = ui::Picture(title, theme.Art("book")).At(0, -316).Scale(0.85f);
  return intro;
}

StartAnim& DecorateSky(ui::Node title, Object& background, const Theme& theme) {
  auto& intro = title.Add<StartAnim_theme2>();
  const ui::Node sky = ui::Group(background, "Stars").AtTop(0, 700);
  intro.bgstar1 = ui::Picture(sky, theme.Art("stars"));
  // A second copy of the strip stands one strip width to the right of the first, so the two join
  // end to end.
  intro.bgstar2 = ui::Picture(sky, theme.Art("stars")).At(StartAnim_theme2::kStripWidth, 0);

  ui::Picture(title, "ui/glow").Size(1100, 900).Colored(Color::Hex(0xb48cff, 0.35f));
  intro.things.push_back(ui::Picture(title, theme.Art("moon")).At(-110, 330));
  intro.starImg = {ui::Picture(title, "ui/sparkle").At(-450, -280), ui::Picture(title, "ui/sparkle").At(170, 290),
                   ui::Picture(title, "ui/sparkle").At(474, -10).Scale(0.8f)};
  intro.line = ui::Picture(title, theme.Art("line")).At(-20, -320);
  intro.lineStar_sprits = Resources::Get().LoadFrames(theme.Art("line-star"));
  intro.lineStar = ui::Picture(title, intro.lineStar_sprits.front()).At(350, -276);
  return intro;
}

// Twelve sparks fly out over the upper half circle from a strip 150 wide, and gravity pulls them
// back within their 0.35 to 0.7 seconds.
Emitter LandingSparks() {
  return {.sprite = ui::Art("ui/sparkle"),
          .colors = {kWhite, Color::Hex(0xffe066)},
          .burst = 12,
          .area = {150, 10},
          .life = {0.35f, 0.7f},
          .speed = {200, 520},
          .direction = {0, 180},
          .scale = {0.35f, 0.8f},
          .spin = {-200, 200},
          .gravity = 900};
}

}  // namespace

StartAnim& BuildTitle(const ui::ShellParts& shell, const Theme& theme) {
  const ui::Node title = ui::Group(shell.content, "Title").At(0, kTitleY);
  // Theme 0 gets the desk and any other id the sky. The decorations are added before the logo and
  // so come ahead of it among the title's children.
  StartAnim& intro = theme.id == 0 ? DecorateDesk(title, theme) : DecorateSky(title, shell.background, theme);
  const ui::LogoParts logo = ui::Logo(title, theme);
  intro.ribbon = logo.ribbon;
  intro.ribbon->fillFrom = Image::FillFrom::Centre;
  intro.ribbonText = logo.ribbon.As<Label>().object();
  // Both lists grow together, so entry i of `particals` belongs to letter i. The sparks hang on
  // the logo's root and not on the letter, and so do not take on its tilt.
  for (const ui::Node& letter : logo.letters) {
    intro.alpImg.push_back(letter);
    intro.particals.push_back(ui::Group(logo.root, "Sparks").With<Particles>(LandingSparks()));
  }
  return intro;
}

}  // namespace vx
