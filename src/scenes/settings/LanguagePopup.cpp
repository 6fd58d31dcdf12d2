#include "scenes/settings/LanguagePopup.h"

#include "shell/settings/ToggleChange.h"
#include "shell/settings/ToggleGroupManager.h"

namespace vx {
namespace {

constexpr Vec2 kRowSize{660, 110};
constexpr float kRowPitch = 124;
constexpr Vec2 kNameBox{440, 96};
constexpr Tint kNightRow = Tint::Violet;

/// Ink on cream at the desk; in the night sky, white letters on a slab that turn green when chosen.
Toggle& BuildRow(Object& list, const Theme& theme, const char* language) {
  const bool isNight = theme.id != 0;
  const ui::Node row = (isNight ? ui::Picture(list, ui::Art("slab", kNightRow)) : ui::Picture(list, "ui/inset"))
                           .Named(language)
                           .Size(kRowSize.x, kRowSize.y);
  const float face = isNight ? ui::FaceOf(row) : 0;
  const ui::Node label =
      isNight ? ui::Heading(row, "", 50, kNameBox, LipOf(kNightRow)).At(0, face) : ui::Label(row, "", 50, kNameBox);
  row.Add<ToggleChange>().bg = ui::Picture(row, "ui/tick").Size(80, 80).At(kRowSize.x / 2 - 62, face);
  if (isNight) row.Add<ToggleChange_theme2>().name = label;
  return row.Add<Toggle>();
}

}  // namespace

ui::Node BuildLanguagePanel(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("SettingsLanguage"), {820, 1300});
  auto& panel = card.Add<ToggleGroupManager>();
  ui::CloseButton(card, "OnClose").OnTap(panel, &ToggleGroupManager::OnClose);

  // Half a row shows at the edge, as a sign that the list goes on.
  const auto [view, content] = ui::ScrollList(card, {720, 7.5f * kRowPitch}, 1, {0, kRowPitch});
  view.At(0, 80);
  panel.content = content.With<ToggleGroup>();
  for (const ToggleGroupManager::Language& language : ToggleGroupManager::names) {
    Toggle& toggle = BuildRow(content, theme, language.stored);
    toggle.onClick.Join(panel, [&panel, &language] { panel.OnClickToggle(language.stored); });
    panel.langs.emplace_back(toggle);
  }

  ui::Button(card, "OnClickYesBtn", Text("SettingsOK"), Tint::Green, {420, 150})
      .At(0, -500)
      .OnTap(panel, &ToggleGroupManager::OnClickYesBtn);
  return card;
}

}  // namespace vx
