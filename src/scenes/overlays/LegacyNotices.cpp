/*
 * Builds two hidden notices and a mask under one root, and returns references to all three for the
 * caller to use. Both notices fill their card the same way, but their controllers sit in different
 * places. The connection notice is controlled from the card itself, the quiz notice from a root
 * that also holds a veil of its own.
 */
#include "scenes/overlays/LegacyNotices.h"

#include "shell/legacy/NoConnect.h"
#include "shell/legacy/QuizFinish.h"
#include "shell/legacy/UIAnim.h"
#include "shell/widgets/ActivityMask.h"
#include "shell/widgets/BackKey.h"

namespace vx {
namespace {

constexpr Vec2 kNoticeSize{840, 900};

/// A picture over a message and one button, which the back key presses too.
template <class Owner>
void FillNotice(ui::Node card, const char* picture, std::string text, Owner& owner, const char* closeName,
                void (Owner::*close)()) {
  ui::Picture(card.With<ActivityMask>(), picture).Scale(1.15f).At(0, 180);
  ui::Label(card, std::move(text), 46, {720, 200}).Wrapped().At(0, -100);
  ui::Button(card, closeName, Text("SettingsOK"), Tint::Green, {420, 150}).At(0, -300).OnTap(owner, close);
  card.Add<BackKey>().onPressed.Join(owner, close);
}

ui::Node BuildNoConnect(Object& parent, const Theme& theme) {
  const ui::Node card = ui::Popup(parent, theme, Text("NoConnectTitle"), kNoticeSize).Named("NoConnect");
  FillNotice(card, "mascot/sad", Text("NoConnectText"), card.Add<NoConnect>(), "NoConnectClose",
             &NoConnect::NoConnectClose);
  const ui::Node badge = ui::Picture(card, ui::Art("round", Tint::Blue)).At(170, 270);
  ui::Icon(badge, "wifi-off", 72).At(0, ui::FaceOf(badge));
  return card.Hidden();
}

ui::Node BuildQuizFinish(Object& parent, const Theme& theme) {
  const ui::Node root = ui::Group(parent, "QuizFinish");
  auto& finish = root.Add<QuizFinish>();
  finish.zheim = ui::Veil(root, "zheim", kClearBlack).With<ActivityMask>();
  const ui::Node card = ui::Popup(root, theme, Text("QuizFinishTitle"), kNoticeSize);
  FillNotice(card, "mascot/cheer", Text("QuizFinishText"), finish, "Close", &QuizFinish::Close);
  // Scaled to nothing, so showing the root does not yet show the card; it has to be scaled up
  // through `finish.panel`.
  finish.panel = card.Scale(0);
  return root.Hidden();
}

}  // namespace

LegacyNotices BuildLegacyNotices(Object& scene, const Theme& theme) {
  const ui::Node root = ui::Group(scene, "LegacyNotices").With<UIAnim>();
  const ui::Node mask = ui::Veil(root, "PanelMask", kClearBlack).With<PanelMask>().Hidden();
  mask.As<Image>().sprite = ui::Art("ui/shade");
  // Braces evaluate their entries from left to right, so both notices are added after the mask and
  // lie above it.
  return {mask, BuildNoConnect(root, theme), BuildQuizFinish(root, theme)};
}

}  // namespace vx
