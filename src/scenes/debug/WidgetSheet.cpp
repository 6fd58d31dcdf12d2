/*
 * Lays out a sample of each lesser-used widget on a test sheet of its own, for testers to see them
 * side by side. The table kSpecimens pairs a caption with a function that fills an empty place;
 * AddWidgetSheet walks it, puts each sample in a framed cell, and adds a button to the caller's
 * panel that opens the sheet. A new widget needs only a build function and a line in the table.
 */
#include "scenes/debug/WidgetSheet.h"

#include <fmt/core.h>

#include "core/language/LanguageText.h"
#include "core/language/multiLangHanderSprite.h"
#include "core/language/multiLangHandler.h"
#include "core/levels/testpic.h"
#include "shell/legacy/ImageGold.h"
#include "shell/settings/AudioSwitch.h"
#include "shell/widgets/ScreenWatcher.h"
#include "shell/widgets/Spacing.h"
#include "shell/widgets/Text2DOutline.h"
#include "shell/widgets/UnderLineText.h"
#include "shell/widgets/lineflash.h"

namespace vx {
namespace {

constexpr int kColumns = 3;
// Three columns take 912 of the sheet's width of 920.
constexpr Vec2 kPitch{304, 314};

ui::Node Sample(Object& place, std::string text) { return ui::Label(place, std::move(text), 52, {264, 150}); }

// Works for any component whose sprites member takes a list of pictures; the grey one comes first
// and the green one second.
template <class Switch>
void BuildSwitch(Object& place, const char* name, const char* icon) {
  ui::IconButton(place, name, icon, Tint::Green, {193, 193}).Add<Switch>().sprites = {ui::Art("slab", Tint::Grey),
                                                                                      ui::Art("slab", Tint::Green)};
}

// The text and its shadow get the same outline colour and width, and the shadow lies 8 lower.
void BuildOutline(Object& place) {
  auto& outline = ui::Label(place, "Quiz", 92, {264, 150}).Add<Text2DOutline>();
  outline.outlineColor = outline.shadowOutlineColor = LipOf(Tint::Red);
  outline.outlineWidth = outline.shadowOutlineWidth = 6;
  outline.textGradient = {Color::Hex(0xfff3a0), Color::Hex(0xff8f1f)};
  outline.bUseShadow = true;
  outline.shadowOutlineOffset = {0, -8};
}

void BuildSpacing(Object& place) {
  auto& spacing = Sample(place, "Wide\napart").Add<Spacing>();
  spacing.spacing_x = 16;
  spacing.spacing_y = 10;
}

void BuildUnderline(Object& place) {
  const ui::Node text = Sample(place, "Riddle");
  // The line is a label of its own, a child of the text it underlines. Both come from Sample and
  // so share font size and box, which keeps them aligned apart from the 6 by which the line is
  // lowered.
  Sample(text, "").At(0, -6).Add<UnderLineText>().targetText = text;
}

void BuildBlinkingLine(Object& place) {
  const ui::Node tile = ui::Tile(place, "", Tint::Blue, 170);
  tile.Add<lineflash>().line = ui::Picture(tile, Sprite::Solid()).Size(100, 12).At(0, -30);
}

/// Each tap sends the coin to the opposite corner.
void BuildOlderCoin(Object& place) {
  const ui::Node field = ui::Group(place, "FlyTo").Size(240, 220);
  auto& coin = ui::Coin(field, 80).At(-80, -70).Add<ImageGold>();
  // The callback remembers the target corner itself instead of reading the coin's position, so a
  // tap in mid-flight still picks a proper corner. From (-80, -70) the first tap sends the coin to
  // (80, 70), the second back.
  field.OnTap(coin, [&coin, corner = coin.object().position]() mutable { coin.FlyTo(corner = -corner); });
}

void BuildCanvasSize(Object& place) {
  Label& label = Sample(place, "").As<Label>();
  const auto show = [&label] {
    label.text = fmt::format("{:.0f} x {:.0f}", ui::Screen().Size().x, ui::Screen().Size().y);
  };
  // The listener covers later changes of resolution, while the direct call after it fills the
  // label for the first time.
  ScreenWatcher::AddResolutionChangeListener(label, show);
  show();
}

// The picture starts with an empty sprite, and the component gets only a key.
void BuildLetteredPicture(Object& place) {
  ui::Picture(place, Sprite()).Scale(0.5f).Add<multiLangHanderSprite>().key = "/title/good";
}

// The builder is a plain function pointer, so a lambda in the table must not capture anything.
struct Specimen {
  const char* caption;
  void (*build)(Object& place);
};
constexpr Specimen kSpecimens[]{
    {"Sound", [](Object& place) { BuildSwitch<SoundBtn>(place, "SwitchSound", "sound"); }},
    {"Music", [](Object& place) { BuildSwitch<MusicBtn>(place, "SwitchMusic", "music"); }},
    {"Level picture", [](Object& place) { ui::Picture(place, Sprite()).Size(264, 176).With<testpic>(); }},
    {"Outline", BuildOutline},
    {"Spacing", BuildSpacing},
    {"Underline", BuildUnderline},
    {"Blinking line", BuildBlinkingLine},
    {"Coin (tap it)", BuildOlderCoin},
    {"Canvas size", BuildCanvasSize},
    {"Table text", [](Object& place) { Sample(place, "").With<LanguageText>("common", "Next"); }},
    {"Built-in text", [](Object& place) { Sample(place, "Language").With<multiLangHandler>("Language"); }},
    {"Lettering", BuildLetteredPicture},
};

}  // namespace

void AddWidgetSheet(TestPanel& panel, Object& scene, const Theme& theme) {
  TestPanel sheet(scene, theme, "Widgets");
  // Empty until the first pass, where i is 0 and so column is 0, which sets it before it is used.
  Ref<Object> row;
  for (int i = 0; const auto& [caption, build] : kSpecimens) {
    const int column = i++ % kColumns;
    if (column == 0) row = sheet.Row(kPitch.y);
    const ui::Node cell = ui::Picture(*row, "ui/inset").Size(kPitch.x - 12, kPitch.y - 12);
    // The integer division 3 / 2 gives 1, so the columns lie at -304, 0 and 304. This centres them
    // only for an odd kColumns.
    cell.At(static_cast<float>(column - kColumns / 2) * kPitch.x, 0);
    build(ui::Group(cell, "Specimen").At(0, 26));
    ui::Label(cell, caption, 34, {270, 48}).At(0, -114);
  }
  // The callback holds a copy of the local sheet. Action closes the caller's panel first, so the
  // two sheets are not open on top of each other.
  panel.Action("Widgets", "Widgets", [sheet] { sheet.Open(); });
}

}  // namespace vx
