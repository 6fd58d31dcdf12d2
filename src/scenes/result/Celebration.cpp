/*
 * Assembles the decorations for good news out of pictures, particle emitters and short clips:
 * rays, glows, confetti, star bursts and cheering figures. Nothing is started by a call from here.
 * Each clip and emitter is marked to play when shown, so callers run the effects by showing and
 * hiding the objects. The festivities join rays, confetti and two mirrored figures on one
 * backdrop, and hand rays and figures to their controller.
 */
#include "scenes/result/Celebration.h"

#include "engine/motion/Animation.h"
#include "engine/motion/Particles.h"
#include "riddle/result/Bravo.h"
#include "riddle/result/Festivities.h"
#include "shell/coins/AnimController.h"

namespace vx {
namespace {

constexpr Color kSunlight = Color::Hex(0xffe066);

// Returns the node it was given, so that a caller can go on to place it, as BuildFestivities does
// with the confetti.
ui::Node Throw(ui::Node source, Emitter emitter) {
  source.Add<Particles>(std::move(emitter)).playsWhenShown = true;
  return source;
}

/// Stands on its feet, since the bounce scales it from there.
ui::Node BuildFigure(Object& parent, Vec2 feet, float scale, float side) {
  const ui::Node figure = ui::Group(parent, "Figure").At(feet.x * side, feet.y);
  // `side` is 1 for the right figure and -1 for the left. It mirrors the place, so feet at x = 245
  // give 245 and -245, and its opposite mirrors the picture: the right one is drawn flipped, the
  // left one as it is.
  ui::Picture(figure, "mascot/cheer").Pivot(0.5f, 0)->scale = Vec2{-side, 1} * scale;
  return figure;
}

}  // namespace

ui::Node BuildBravo(Object& parent) {
  const ui::Node banner = ui::Group(parent, "Bravo").Hidden();
  ui::Picture(banner, "ui/glow").Size(1200, 720).Colored(kSunlight);
  const AnimationClip turn{{{AnimationClip::Channel::Rotation, {{{0, 0}, {1.2f, -50}}}}}};
  BuildRays(banner, 1000).Add<Animation>(turn).playsWhenShown = true;
  // The enlargement sits on the group around the picture, which leaves the picture's own scale at
  // its default.
  const ui::Node lettering = ui::Picture(ui::Group(banner, "Lettering").Scale(1.2f), Sprite());
  banner.Add<Bravo>().t = lettering;
  return banner;
}

ui::Node BuildRays(Object& parent, float size) {
  return ui::Picture(parent, "ui/rays").Size(size, size).Colored(kSunlight);
}

ui::Node BuildConfettiRain(Object& parent) {
  return Throw(ui::Group(parent, "Confetti"),
               {.sprite = ui::Art("ui/confetti"),
                .colors = {Color::Hex(0xff6a5c), Color::Hex(0xffc93c), Color::Hex(0x8be04e), Color::Hex(0x6cc7ff),
                           Color::Hex(0xb48cff)},
                .burst = 70,
                .perSecond = 8,
                .area = {500, 40},
                .life = {1.6f, 2.6f},
                .speed = {500, 1200},
                .direction = {25, 155},
                .scale = {0.9f, 1.5f},
                .spin = {-400, 400},
                .gravity = 700,
                .drag = 0.8f});
}

ui::Node BuildFestivities(Object& parent, float top, Vec2 feet, float figureScale) {
  const ui::Node backdrop = ui::Group(parent, "Festivities").At(0, top).With<AnimController>();
  auto& festivities = backdrop.Add<Festivities>();
  festivities.lighting = BuildRays(backdrop, 1300).At(0, 60);
  BuildConfettiRain(backdrop).At(0, 120);
  festivities.lama1 = BuildFigure(backdrop, feet, figureScale, -1);
  festivities.lama2 = BuildFigure(backdrop, feet, figureScale, 1);
  return backdrop;
}

ui::Node BuildChestPrompt(Object& stand, float wordsY) {
  const ui::Node prompt = ui::Group(stand, "ChestPrompt");
  ui::Picture(prompt, "ui/glow").Size(620, 520).Colored(Color::Hex(0xffd84a));
  const ui::Node words = ui::Label(prompt, Text("ResultOpenChest"), 48, {800, 70}).Colored(LipOf(Tint::Orange));
  // First and last key are both 1, so a repeat joins without a jump.
  const AnimationClip pulse{{{AnimationClip::Channel::Scale, {{{0, 1}, {0.5f, 1.05f}, {1, 1}}}}}, true};
  words.At(0, wordsY).Add<Animation>(pulse).playsWhenShown = true;
  return prompt;
}

Object& BuildStarBurst(Object& parent) {
  return Throw(ui::Group(parent, "Star"), {.sprite = ui::Art("ui/star"),
                                           .burst = 5,
                                           .life = {0.3f, 0.5f},
                                           .speed = {160, 280},
                                           .scale = {0.16f, 0.3f},
                                           .spin = {-300, 300}});
}

}  // namespace vx
