/*
 * Builds the settings popup and the question asked before quitting, and links their buttons to the
 * component that sits on each card. The settings card grows with its rows, since the contact and
 * privacy rows appear only when there is an address to open. The pair of audio switches is built
 * by a function of its own, which returns the nodes and leaves their placing to the caller.
 */
#include "scenes/settings/SettingsPopups.h"

#include "scenes/settings/LanguagePopup.h"
#include "shell/settings/AudioSwitch.h"
#include "shell/settings/QuitPanel.h"
#include "shell/settings/SettingBtn.h"
#include "shell/settings/SettingPanel.h"

namespace vx {
namespace {

// Works for a Switch that has a `gou` to take the slash. The slash is centred on the button's
// face, over the icon, and starts out visible here; showing it or not is left to the Switch.
template <class Switch>
ui::Node BuildSwitch(Object& pair, const char* name, const char* icon, std::string caption, float x) {
  const ui::Node button = ui::IconButton(pair, name, icon, Tint::Green, {176, 186}).At(x, 32);
  button.Add<Switch>().gou = ui::Picture(button, "ui/slash").Size(150, 150).At(0, ui::FaceOf(button));
  ui::Label(pair, std::move(caption), 42, {280, 60}).At(x, -96);
  return button;
}

}  // namespace

AudioSwitchParts BuildAudioSwitches(Object& card) {
  const ui::Node pair = ui::Group(card, "AudioSwitches");
  return {pair, BuildSwitch<SettingSFXbtn>(pair, "SwitchSound", "sound", Text("SettingsSound"), -150),
          BuildSwitch<SettingMusicBtn>(pair, "SwitchMusic", "music", Text("SettingsMusic"), 150)};
}

void AddSettingsDot(ui::Node button) { button.Add<SettingBtn>().hotpoint = ui::Dot(button); }

void BuildSettingPanel(Object& popups, const Theme& theme) {
  constexpr float kRowPitch = 168;
  const bool hasPrivacy = !SettingPanel::privacy().empty();
  const bool hasContact = !SettingPanel::feedbackAddress().empty();
  // Language and theme are the two fixed rows, and each bool adds one more as 0 or 1. With contact
  // but no privacy that makes 490 + 168 * 3 = 994. The last row then always ends up centred 160
  // above the card's lower edge.
  const float height = 490 + kRowPitch * static_cast<float>(2 + hasPrivacy + hasContact);

  const ui::Node card = ui::Popup(popups, theme, Text("SettingsTitle"), {820, height});
  auto& settings = card.Add<SettingPanel>();
  ui::CloseButton(card).OnTap(settings, &SettingPanel::Close);
  // Only a recipe is stored, and the language panel is built when it is called. It keeps a
  // reference to the theme, so the theme must outlive this popup.
  settings.languagePanel = [&theme](Object& parent) -> Object& { return BuildLanguagePanel(parent, theme); };

  const AudioSwitchParts switches = BuildAudioSwitches(card);
  switches.root.At(0, height / 2 - 250);
  settings.soundbtn = switches.sound;
  settings.musicbtn = switches.music;

  float y = height / 2 - 330;
  // Each call first lowers the shared `y` by one pitch, so rows stand in the order of the calls
  // and a row left out leaves no gap. In a card 826 high the first lands at 413 - 330 - 168 = -85
  // and the second at -253.
  const auto row = [&](const char* name, const char* icon, const char* key, Tint tint, void (SettingPanel::*action)()) {
    return ui::Button(card, name, icon, Text(key), tint, {640, 150}).At(0, y -= kRowPitch).OnTap(settings, action);
  };
  settings.langbtn = row("OpenLanguage", "globe", "SettingsLanguage", Tint::Blue, &SettingPanel::OpenLanguage);
  settings.hotpoint =
      ui::Dot(row("OpenThemePanel", "palette", "SettingsTheme", Tint::Violet, &SettingPanel::OpenThemePanel));
  if (hasContact) settings.cntcbtn = row("Contact", "mail", "SettingsContact", Tint::Orange, &SettingPanel::Contact);
  if (hasPrivacy) row("ShowPrivacyPolicy", "shield", "SettingsPrivacy", Tint::Orange, &SettingPanel::ShowPrivacyPolicy);
}

void BuildQuitPanel(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("QuitTitle"), {840, 860});
  auto& quit = card.Add<QuitPanel>();
  ui::Picture(card, "mascot/sad").Scale(1.15f).At(0, 160);
  ui::Label(card, Text("QuitText"), 50, {720, 150}).Wrapped().At(0, -100);
  quit.yesbtn =
      ui::Button(card, "QuitGame", Text("QuitYes"), Tint::Red).At(-185, -275).OnTap(quit, &QuitPanel::QuitGame);
  quit.nobtn = ui::Button(card, "Close", Text("QuitNo"), Tint::Green).At(185, -275).OnTap(quit, &QuitPanel::Close);
}

}  // namespace vx
