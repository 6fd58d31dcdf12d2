/*
 * Builds the popup in which a theme is picked and the one that offers the other theme. Both show a
 * theme through the same miniature of a riddle, drawn with the colours and art of the theme on
 * offer, while the card around it keeps the current one. Taps on the buttons go to the component
 * on each card.
 */
#include "scenes/settings/ThemePopups.h"

#include "shell/settings/ThemeChange.h"
#include "shell/settings/ThemeChoseBtn.h"

namespace vx {
namespace {

constexpr Vec2 kPreviewSize{330, 520};

/// A riddle in small, as it looks in that theme.
ui::Node BuildPreview(Object& parent, const Theme& theme) {
  // Everything under `screen` is placed in unshrunk units. The window is 306 wide, which is 900 of
  // them, and the board of 780 comes out about 265 wide.
  constexpr float kShrink = 0.34f;
  const ui::Node frame = ui::Picture(parent, "ui/box").Size(kPreviewSize.x, kPreviewSize.y).Colored(theme.outline);
  const ui::Node window = ui::Group(frame, "Window").Size(kPreviewSize.x - 24, kPreviewSize.y - 24);
  // Cuts off whatever of the scene reaches past the window, so that the frame keeps its border of
  // 12 on each side.
  window->clips = true;

  const ui::Node screen = ui::Group(window, "Screen").Scale(kShrink);
  ui::Picture(screen, theme.Art("background")).Scale(0.65f);
  ui::Picture(ui::Board(screen, theme, {780, 540}).At(0, 370), "mascot/think").At(14, 10);
  for (const float x : {-180.0f, 0.0f, 180.0f})
    ui::Picture(screen, ui::Art("tile", Tint::Green)).Scale(1.2f).At(x, -70);
  for (const float y : {-340.0f, -530.0f}) {
    for (const float x : {-285.0f, -95.0f, 95.0f, 285.0f}) {
      ui::Picture(screen, ui::Art("tile", Tint::Cream)).Scale(1.25f).At(x, y);
    }
  }
  return frame;
}

ThemeChoseBtn& BuildChoice(ThemePanel& picker, const Theme& offered, float x) {
  // The id also forms the text key, as in \"ThemeName1\", so each theme offered needs a text of
  // that name.
  const std::string id = std::to_string(offered.id);
  const ui::Node preview = BuildPreview(picker.object(), offered).Named("Theme" + id).At(x, 120).With<Button>();
  ui::Label(picker.object(), Text("ThemeName" + id), 42, {370, 100}).Wrapped().At(x, -215);
  auto& choice = preview.Add<ThemeChoseBtn>();
  choice.themePanel = picker;
  choice.themeID = offered.id;
  // The tick is centred 30 in from the preview's right and lower edges, at (135, -230). It hangs
  // on the preview and not in the clipped window, which would cut it.
  choice.mark = ui::Picture(preview, "ui/tick").Size(116, 116).At(kPreviewSize.x / 2 - 30, 30 - kPreviewSize.y / 2);
  return choice;
}

}  // namespace

void BuildThemePicker(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("SettingsTheme"), {880, 1000});
  auto& picker = card.Add<ThemePanel>();
  ui::CloseButton(card, "ClosePanel").OnTap(picker, &ThemePanel::ClosePanel);
  picker.themeChoseBtns = {BuildChoice(picker, Theme::Of(0), -192), BuildChoice(picker, Theme::Of(1), 192)};
  ui::Button(card, "OnClickOk", Text("SettingsOK"), Tint::Green, {420, 150})
      .At(0, -352)
      .OnTap(picker, &ThemePanel::OnClickOk);
}

void BuildThemeOffer(Object& popups, const Theme& theme) {
  // Swaps 0 and 1, so it holds for just two themes with these ids. A third would need another way
  // to choose.
  const Theme& other = Theme::Of(1 - theme.id);
  const ui::Node card = ui::Popup(popups, theme, Text("ThemeOfferTitle"), {860, 1100});
  auto& offer = card.Add<ThemeChange>();
  offer.targetTheme = other.id;
  BuildPreview(card, other).At(0, 180);
  ui::Label(card, Text("ThemeOfferText"), 42, {740, 200}).Wrapped().At(0, -200);
  ui::Button(card, "Close", Text("ThemeOfferDecline"), Tint::Orange).At(-185, -400).OnTap(offer, &ThemeChange::Close);
  ui::Button(card, "OnClickOK", Text("ThemeOfferAccept"), Tint::Green)
      .At(185, -400)
      .OnTap(offer, &ThemeChange::OnClickOK);
}

}  // namespace vx
