/*
 * Works the settings and the popups reached from them: sound switches, links, languages, themes
 * and the quit prompt. The tests tap as a player would, then compare what is shown with what is
 * stored, since a choice counts only once it is confirmed. Several restart the game or reopen a
 * popup to see whether a choice was kept or forgotten. The last test goes through the popups in
 * both themes and on three screen shapes, looking for layout faults.
 */
#include <gmock/gmock.h>

#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/ui/ScrollView.h"
#include "platform/Strings.h"
#include "shell/settings/AudioSwitch.h"
#include "shell/settings/SettingBtn.h"
#include "shell/settings/SettingPanel.h"
#include "shell/settings/ThemeChoseBtn.h"
#include "shell/settings/ToggleChange.h"
#include "shell/settings/ToggleGroupManager.h"
#include "support/Play.h"

namespace vx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kAddresses[] = R"({"privacy_url": "https://example.org/policy", "feedback_address": "us@example.org"})";

// Leaves the settings open beneath whatever the button opens, so going back from there leads to
// the settings first.
void OpenFromSettings(Play& game, const std::string& button) {
  game.Tap("OnSettingBtnClick");
  game.Tap(button);
  game.Wait(0.5);
}

/// A player of this version who has claimed the first chest and has not met the themes.
Play BeforeTheOffer() { return Play::NewInstall().With("FirstTime", 1); }

TEST(Settings, TheSwitchesStoreAndShowTheirStateAndOnlyClickWhileSoundIsOn) {
  Play game = Play::AtHome();
  OpenFromSettings(game, "SwitchMusic");
  EXPECT_FALSE(AudioManager::IsMusicPlaying());
  // The gou mark is shown while a switch is off: music has just been turned off, effects are still
  // on.
  EXPECT_TRUE(game.Find<SettingMusicBtn>().gou->IsActive());
  EXPECT_FALSE(game.Find<SettingSFXbtn>().gou->IsActive());

  game.TakeSounds();
  game.Tap("SwitchSound");
  // Turning the sound off is itself silent, while turning it on again further down clicks.
  EXPECT_THAT(game.TakeSounds(), IsEmpty());

  // After a restart the switches can only know their state from what was stored.
  game.Restart();
  game.Tap("OnSettingBtnClick");
  EXPECT_FALSE(AudioManager::IsMusicPlaying());
  EXPECT_TRUE(game.Find<SettingSFXbtn>().gou->IsActive());
  game.Tap("SwitchSound");
  EXPECT_THAT(game.TakeSounds(), ElementsAre("click"));
  EXPECT_FALSE(game.Find<SettingSFXbtn>().gou->IsActive());
  game.Tap("SwitchMusic");
  EXPECT_TRUE(AudioManager::IsMusicPlaying());
}

TEST(Settings, ButtonsWithoutAnAddressAreNotShown) {
  Play game = Play::AtHome();
  game.Tap("OnSettingBtnClick");
  game.Wait(0.5);
  // Shows that the panel is open, so the two buttons below are missing for want of an address and
  // not because nothing is shown.
  EXPECT_TRUE(game.CanTap("OpenLanguage"));
  EXPECT_FALSE(game.CanTap("Contact"));
  EXPECT_FALSE(game.CanTap("ShowPrivacyPolicy"));
}

TEST(Settings, OpenThePolicyAndAMailWhoseValuesCannotBreakTheLink) {
  Play game = Play::AtHome().WithSettings(kAddresses).With("EnglishLevel", 7);
  Device& device = game.harness().game.platform.device;
  device.operatingSystem = "Linux 6";
  // Unescaped, & would start a new field of the link and # would cut it off. The letter ä is two
  // bytes in UTF-8 and so becomes %C3%A4.
  device.model = "A&B?cc=x#ä";
  GameData::SetPlayingLevel(3);
  OpenFromSettings(game, "ShowPrivacyPolicy");
  game.Tap("Contact");
  // Each | stands for an encoded line break, %0d%0a, to keep the text readable. Only the inserted
  // values are escaped; the fixed words keep their spaces.
  const std::string mail = strings::Replaced(
      "mailto:us@example.org?subject=Vextora Contact&body=||||||||||Please don't delete the important info below!|"
      "System Vecsion:Linux%206|Model:A%26B%3Fcc%3Dx%23%C3%A4|Screen:1080X1920|Language:English|PlayingLevel:3|"
      "Level:7|App Version:5.1|",
      "|", "%0d%0a");
  EXPECT_THAT(game.harness().openedUrls, ElementsAre("https://example.org/policy", mail));
}

TEST(Language, AnotherOneIsStoredAndRebuildsTheSceneWithoutTheCover) {
  Play game = Play::AtHome();
  OpenFromSettings(game, "OpenLanguage");
  std::string listReadIn;
  // Notes the stored language at the moment the levels are read again, which proves that the new
  // one is stored first.
  ToggleGroupManager::readNewLevels.Connect([&] { listReadIn = game.prefs().GetString("Language"); });
  game.TapText("Deutsch");
  // Picking a row only marks it; nothing is stored until it is confirmed.
  EXPECT_EQ(game.prefs().GetString("Language"), "English");
  game.Tap("OnClickYesBtn");
  EXPECT_EQ(game.Popup(), "");
  EXPECT_EQ(listReadIn, "German");
  game.WaitForIntro();
  EXPECT_TRUE(game.Shows("Spielen"));
  // The covered change logs this line, so a count of 0 means that the scene was rebuilt without
  // it.
  EXPECT_EQ(game.log().Count("start loading"), 0);
}

TEST(Language, EachIsListedUnderTheNameItsOwnReadersUse) {
  struct Case {
    const char* label;
    const char* language;
    float scroll;  // 1 is the list's top
  };
  Play game = Play::AtHome();
  for (const auto& [label, language, scroll] :
       {Case{"Italiano", "Italian", 1}, {"Русский", "Russian", 1}, {"हिन्दी", "Hindi", 0}}) {
    SCOPED_TRACE(language);
    OpenFromSettings(game, "OpenLanguage");
    game.Find<ScrollView>().SetVerticalPosition(scroll);
    // From the second row on, the game already runs in another language, yet each name must still
    // be found in its own script.
    game.TapText(label);
    game.Tap("OnClickYesBtn");
    game.WaitForIntro();
    EXPECT_EQ(game.prefs().GetString("Language"), language);
  }
}

TEST(Language, EveryWayOutWithoutAChangeReturnsToTheSettingsAndLeavesNoCopy) {
  Play game = Play::AtHome();
  game.Tap("OnSettingBtnClick");
  for (const std::string way : {"OnClickYesBtn", "OnClose", "back key"}) {
    SCOPED_TRACE(way);
    game.Tap("OpenLanguage");
    game.Tap("French");
    // Confirming French would change the language, so this way goes back to English first. The
    // other two ways leave with French still marked and must drop it.
    if (way == "OnClickYesBtn") game.Tap("English");
    way == "back key" ? game.Back() : game.Tap(way);
    game.Wait(0.6);
    EXPECT_EQ(game.Popup(), "SettingPanel");
    EXPECT_EQ(game.prefs().GetString("Language"), "English");
    // The list must be gone from the whole scene tree once closed, or a copy would stay behind
    // with each opening.
    EXPECT_THAT(game.harness().game.stage.root().GetAll<ToggleGroupManager>(), IsEmpty());
  }
}

TEST(Language, TheListOpensWithTheCurrentLanguageMarkedAndInView) {
  Play game = Play::AtHome().WithTheme(1);
  game.Tap("OnSettingBtnClick");
  for (const auto& [language, label] : ToggleGroupManager::names) {
    // Stored directly without rebuilding the scene, so the list has to take the language from the
    // preferences each time it opens.
    game.prefs().Set("Language", language);
    game.Tap("OpenLanguage");
    game.Wait(0.4);
    EXPECT_TRUE(game.CanTap(language)) << language;
    for (const Ref<Toggle>& toggle : game.Find<ToggleGroupManager>().langs) {
      const Object& row = toggle->object();
      // Comparing the two conditions checks both directions: the current language's row is marked,
      // and no other row is.
      EXPECT_EQ(row.Get<ToggleChange>()->bg->color == kWhite, row.name == language);
      EXPECT_EQ(row.Get<ToggleChange_theme2>()->name->color != kWhite, row.name == language);
    }
    if (language == std::string("Korean")) {
      // Being tappable would allow many scroll positions, so one language is also held to an exact
      // one.
      EXPECT_NEAR(game.Find<ScrollView>().VerticalPosition(), 0.3, 0.001);
    }
    game.Back();
  }
}

TEST(Themes, TheOfferSwitchesToTheOtherThemeAndReportsIt) {
  Play game = BeforeTheOffer();
  game.WaitForPopup("ThemeChange");
  // Start2 belongs to theme 1 and Start to theme 0, so accepting leads to Start and reports type
  // 0.
  EXPECT_EQ(game.Scene(), "Start2");
  game.Tap("OnClickOK");
  game.WaitForScene("Start");
  game.WaitForIntro();
  EXPECT_EQ(game.Popup(), "");
  EXPECT_THAT(game.TakeEvents(), Contains("UI type=0"));
}

TEST(Themes, TheOfferComesOnlyOnceEvenIfItIsNeverAnswered) {
  Play game = BeforeTheOffer();
  game.WaitForPopup("ThemeChange");
  // The offer is left open without an answer; having been shown is enough for it not to return.
  game.Restart();
  game.WaitForIntro();
  EXPECT_EQ(game.Popup(), "");
  EXPECT_EQ(game.Scene(), "Start2");
}

TEST(Themes, ThePickerClearsTheRedDotsAndChangesOnlyToAnotherTheme) {
  // With this value both red dots are lit. Opening the theme panel puts out the one in the
  // settings at once, and the one on the home button is looked at after the change of scene.
  Play game = BeforeTheOffer().With("HasShowTheme", 0);
  game.WaitForIntro();
  EXPECT_TRUE(game.Find<SettingBtn>().hotpoint->IsActive());
  game.Tap("OnSettingBtnClick");
  EXPECT_TRUE(game.Find<SettingPanel>().hotpoint->IsActive());
  game.Tap("OpenThemePanel");
  EXPECT_FALSE(game.Find<SettingPanel>().hotpoint->IsActive());

  // A choice that was not confirmed is forgotten.
  game.Tap("Theme0");
  game.Back();
  game.Tap("OpenThemePanel");
  // Confirms the theme that is already in use, as the choice of Theme0 was dropped by going back.
  // No change of scene and no event may follow.
  game.Tap("OnClickOk");
  game.Find<ThemePanel>().OnClickOk();  // a double tap
  game.Wait(1.5);
  EXPECT_EQ(game.Popup(), "SettingPanel");
  EXPECT_THAT(game.TakeEvents(), Not(Contains(StartsWith("UI "))));

  game.Tap("OpenThemePanel");
  game.Tap("Theme0");
  const auto& choices = game.Find<ThemePanel>().themeChoseBtns;
  // The marks follow the tap before it is confirmed: 1 is fully visible, 0 is invisible.
  EXPECT_EQ(choices[0]->mark->color.a, 1);
  EXPECT_EQ(choices[1]->mark->color.a, 0);
  game.Tap("OnClickOk");
  game.WaitForScene("Start");
  EXPECT_THAT(game.TakeEvents(), Contains("UI type=0"));
  EXPECT_FALSE(game.Find<SettingBtn>().hotpoint->IsActive());
}

TEST(Quit, NoReturnsToTheGameAndYesEndsIt) {
  Play game = Play::AtHome();
  game.Back();
  game.TapText("No");
  EXPECT_EQ(game.Popup(), "");
  EXPECT_FALSE(game.harness().game.stage.IsQuitting());
  game.Back();
  game.TapText("Yes");
  EXPECT_TRUE(game.harness().game.stage.IsQuitting());
  EXPECT_FALSE(AudioManager::IsMusicPlaying());
}

TEST(HomePopups, KeepTheRulesOfTheLook) {
  for (const int theme : {0, 1}) {
    // The shapes are 9:16, a taller phone, and a wide 3:4 screen.
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      Play game =
          BeforeTheOffer().WithCoins(0).WithTheme(theme).WithScreen(screen).WithSettings(kAddresses).InTestMode();
      // Closes what it has measured, so the order of the calls below must match the order in which
      // the popups lie on each other.
      const auto check = [&](const char* what) {
        game.Wait(0.6);
        EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << what << ", theme " << theme << ", height " << screen.height;
        game.Back();
      };
      game.WaitForPopup("ThemeChange");
      check("offer");
      OpenFromSettings(game, "OpenLanguage");
      // The list opens at the current language, so its end is brought into view before the check.
      game.Find<ScrollView>().SetVerticalPosition(0);
      check("languages");
      game.Tap("OpenThemePanel");
      check("themes");
      check("settings");
      // The settings are closed by now, so this press opens the quit prompt.
      game.Back();
      check("quit");
      game.Tap("OpenTestPanel");
      check("test panel");
      for (const char* notice : {"NoConnect", "QuizFinish"}) {
        // The back key inside check leads from a notice to the home scene, so the test panel is
        // opened anew for each one.
        game.Tap("OpenTestPanel");
        game.Tap(notice);
        check(notice);
      }
    }
  }
}

}  // namespace
}  // namespace vx
