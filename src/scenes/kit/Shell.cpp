/*
 * Builds the layers that a scene stands on and returns handles to them. Layers are drawn in the
 * order in which they are added, so moving a Group call in `Shell` changes what covers what. The
 * coin counter is built before the popups because the shop is given it.
 */
#include "scenes/kit/Shell.h"

#include "core/language/LanguageManager.h"
#include "core/state/GameCommon.h"
#include "engagement/missions/MissionControl.h"
#include "engine/Resources.h"
#include "scenes/kit/Adverts.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/ShopPopups.h"
#include "shell/coins/CoinPanel.h"
#include "shell/coins/Theme_CoinAnim.h"
#include "shell/coins/coinefect.h"
#include "shell/popups/PanelManager.h"
#include "shell/widgets/ButtonAnim.h"

namespace vx::ui {
namespace {

// Serves as a factory: the counter stores the function itself, and a call builds a new coin with
// its own hidden flash.
Object& FlyingCoin(Object& parent) {
  const Node coin = Coin(parent, 96);
  auto& flight = coin.Add<Theme_CoinAnim>();
  flight.coinImgs = Resources::Get().LoadFrames("coin");
  flight.effect = Node(CoinFlash(coin)).Hidden();
  return coin;
}

CoinPanel& CoinCounter(Object& parent, const Theme& theme) {
  // With a width of 330, a centre 195 from the right edge leaves a margin of 30 and reaches 360
  // inwards, just within `kCounterRoom`.
  const Node counter = Group(parent, "OpenShopPanel").Size(330, 110).AtTop(Screen().max.x - 195, kTopBarDown);
  auto& coins = counter.Add<CoinPanel>();
  counter.OnTap(coins, &CoinPanel::OpenShopPanel);
  // Only the body gives way to a press, since the flying coins are the counter's children too.
  const Node body = Group(counter, "Body");
  counter.Add<ButtonAnim>().target = body;
  Picture(body, "ui/pill").Size(290, 80).At(20, 0).Colored(theme.well);
  coins.endPoint = Coin(body, 108).At(-114, 0);
  coins.cointext = Heading(body, "", 50, {152, 70}, theme.outline).At(14, 1);
  Picture(body, "ui/plus").At(126, 0);
  coins.coinimg = FlyingCoin;
  return coins;
}

}  // namespace

ShellParts Shell(Object& scene, const Theme& theme) {
  scene.Add<GameCommon>();
  scene.Add<LanguageManager>();
  const Node background = Background(scene, theme);
  const Node content = Group(scene, "Content");

  const Node normalSorting = Group(scene, "NormalSorting");
  CoinPanel& coins = CoinCounter(normalSorting, theme);
  coins.normalSorting = normalSorting;

  const Node popups = Group(scene, "Popups");
  auto& panels = popups.Add<PanelManager>();
  // Must be the first child, so that the popups added after it lie above the veil and still
  // receive their taps.
  panels.mask = Veil(popups, "Mask", kClearBlack).Hidden();
  BuildShop(popups, theme, coins);
  BuildAdFreeOffer(popups, theme);

  const Node cover = Group(scene, "Cover");
  // Added between the cover and the overlay, so flying coins pass over the former and under the
  // latter.
  coins.highSorting = Group(scene, "HighSorting");
  const Node overlay = Group(scene, "Overlay");
  AdvertWait(overlay);
  // Shared by all scenes, so it refers to the overlay of the shell built last.
  MissionControl::maincanvas = overlay;
  return {background, content, coins.object(), popups, cover, overlay, coins, panels};
}

Node CornerButton(Object& parent, const Theme& theme, std::string name, const std::string& icon) {
  return IconButton(parent, std::move(name), icon, theme.accent).AtTop(Screen().min.x + 100, kTopBarDown + 6);
}

Object& CoinFlash(Object& parent) { return Picture(parent, "ui/ring").Size(110, 110).With<coinefect>(); }

}  // namespace vx::ui
