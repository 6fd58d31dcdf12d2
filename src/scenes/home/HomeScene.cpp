/*
 * Builds the home scene in one pass, from the shell to the popups. The title comes before the
 * buttons because Home carries its intro, together with the controller, into the later builders.
 * Those that call GrowIn add to the intro's list, so moving a call in BuildHomeScene also changes
 * when its buttons grow in.
 */
#include "scenes/home/HomeScene.h"

#include "analytics/experiments/PlaybtnTest.h"
#include "core/state/GameData.h"
#include "scenes/daily/DailyEntries.h"
#include "scenes/engagement/MissionBoard.h"
#include "scenes/engagement/SignInPanels.h"
#include "scenes/home/Home.h"
#include "scenes/home/HomeTestPanel.h"
#include "scenes/home/ModeButtons.h"
#include "scenes/home/Title.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Rewards.h"
#include "scenes/picture/PicturePopups.h"
#include "scenes/remote/RemoteScreens.h"
#include "scenes/settings/SettingsPopups.h"
#include "scenes/settings/ThemePopups.h"
#include "scenes/trivia/TriviaScene.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/SunLightFade.h"
#include "shell/home/CoinBox.h"
#include "shell/home/StartGame.h"

namespace vx {
namespace {

void BuildPlayButton(const Home& home) {
  const ui::Node play = ui::Button(home.shell.content, "LoadGame", Text("Play"), Tint::Green, {620, 220});
  // Replaces the size that Button derives from the slab's height, which would be 220 * 0.38 = 83.6
  // here.
  play.As<Label>().style.size = 104;
  play.Add<PlaybtnTest>().playbtnText = play;
  home.GrowIn(play.At(0, kPlayButtonY).OnTap(home.controller, &StartGame::LoadGame));
}

void BuildTopBar(const Home& home) {
  const ui::Node settings = ui::CornerButton(home.shell.content, home.theme, "OnSettingBtnClick", "gear");
  AddSettingsDot(home.GrowIn(settings).OnTap(home.controller, &StartGame::OnSettingBtnClick));
  home.GrowIn(home.shell.counter);
  home.PlaceSide(ui::IconButton(home.shell.content, "Shopping", "cart", home.theme.accent), 0)
      .OnTap(home.controller, &StartGame::Shopping);
}

void BuildCoinBox(const Home& home) {
  const ui::Node card = ui::Popup(home.shell.popups, home.theme, Text("WelcomeGift"), {860, 1020});
  auto& gift = card.Add<CoinBox>();
  const ui::Node spot = ui::Group(card, "Spot").At(0, 90);
  ui::Picture(spot, "ui/rays").Size(760, 760).With<SunLightFade>();
  // Starts at scale 0 and so cannot be seen until it is scaled up.
  gift.cheer = ui::Picture(spot, "mascot/cheer").At(0, 30).Scale(0);
  gift.boxanim = ui::Chest(spot, {0, 0}, 1);
  gift.boxanim->pts->playsWhenShown = true;
  gift.coinfrom = spot;
  ui::Coin(card, 104).At(-96, -180);
  gift.rewardtxt = ui::Label(card, "", 88, {260, 110}).At(100, -180).Aligned(Align::Left);
  gift.claim = ui::Button(card, "OnClaimBtnClick", Text("Claim"), Tint::Green, {480, 170})
                   .At(0, -366)
                   .OnTap(gift, &CoinBox::OnClaimBtnClick);
}

}  // namespace

void BuildHomeScene(Object& scene, const Theme& theme) {
  const ui::ShellParts shell = ui::Shell(scene, theme);
  // Initializers in braces run from left to right, so StartGame is added before the title is
  // built. `modes` is left to its default, which runs last and needs the `shell` set before it.
  const Home home{theme, shell, scene.Add<StartGame>(), BuildTitle(shell, theme)};
  BuildPlayButton(home);
  BuildDailyEntries(home);
  BuildTriviaEntry(home);
  BuildModeButtons(home);
  BuildTopBar(home);
  BuildMissions(home);
  BuildCoinBox(home);
  BuildSignIn(shell, theme);
  BuildSettingPanel(shell.popups, theme);
  BuildThemePicker(shell.popups, theme);
  BuildThemeOffer(shell.popups, theme);
  BuildTicketPanel(shell.popups, theme);
  BuildUpdatePrompt(shell.popups, theme);
  BuildQuitPanel(shell.popups, theme);
  // Built whether or not test mode is on, though in this function only the test panel uses the
  // returned handles.
  const LegacyNotices notices = BuildLegacyNotices(shell.overlay, theme);
  if (GameData::TestMode) BuildHomeTestPanel(home, notices);
}

}  // namespace vx
