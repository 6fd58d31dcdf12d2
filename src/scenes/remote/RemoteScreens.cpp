#include "scenes/remote/RemoteScreens.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "scenes/kit/Kit.h"
#include "services/remote/ContentServer.h"
#include "services/remote/promotion/PushManager.h"
#include "services/remote/update/UpdatePanel.h"
#include "shell/coins/SunLightFade.h"
#include "shell/widgets/ButtonAnim.h"

namespace vx {
namespace {

// Five cells fit side by side, and the panel ends below the buttons of the tallest level-complete card.
constexpr Vec2 kCell{220, 200};
constexpr float kCellScale = 0.95f;
constexpr Vec2 kCellSpacing{-6, 0};
constexpr float kPanelHeight = 200;
constexpr Vec2 kAppPicture{170, 112};

/// Further rows scroll.
Object& PromotionPanel(Object& canvas) {
  const ui::Node panel = ui::Group(canvas, "PushPanel").With<PushPanelCtrl>();
  panel.Add<ScrollView>().content = ui::Group(panel, "ContentList");
  return panel;
}

Object& PromotionCell(Object& list, const PushAsset& app) {
  const ui::Node cell = ui::Group(list, "OnClick").Size(kCell.x, kCell.y).With<Button>();
  const ui::Node body = ui::Picture(cell, ui::Art("slab", Tint::Cream)).Size(kCell.x, kCell.y);
  cell.Add<ButtonAnim>().target = body;
  const ui::Node picture = ui::Picture(body, app.picture).At(0, 34);
  const Vec2 room = kAppPicture / picture->size;
  picture->size *= std::min(room.x, room.y);
  ui::Label(body, app.label, 36, {kCell.x - 24, 50}).At(0, -46);
  return cell;
}

ui::Node UpdateButton(Object& parent, UpdatePanel& prompt, float width) {
  return ui::Button(parent, "OnClickUpdate", Text("UpdateNow"), Tint::Green, {width, 160})
      .OnTap(prompt, &UpdatePanel::OnClickUpdate);
}

}  // namespace

void BuildUpdatePrompt(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("UpdateTitle"), {880, 1000});
  auto& prompt = card.Add<UpdatePanel>();
  ui::Picture(card, "ui/rays").Size(520, 520).At(0, 190).With<SunLightFade>();
  ui::Picture(card, "mascot/cheer").At(0, 190);

  const ui::Node optional = ui::Group(card, "Optional").At(0, -350);
  ui::Label(optional, Text("UpdateText"), 48, {760, 200}).Wrapped().At(0, 210);
  ui::Button(optional, "Close", Text("UpdateLater"), Tint::Orange, {370, 160})
      .At(-200, 0)
      .OnTap(prompt, &UpdatePanel::Close);
  UpdateButton(optional, prompt, 370).At(200, 0);
  prompt.UpdateAndLaterBtn = optional;

  const ui::Node forced = ui::Group(card, "Forced").At(0, -350);
  ui::Label(forced, Text("UpdateForcedText"), 48, {760, 200}).Wrapped().At(0, 210);
  UpdateButton(forced, prompt, 540);
  prompt.UpdateBtn = forced;
}

Object& BuildPushManager(Object& root) {
  auto& manager = root.AddChild("PushManager").Add<PushManager>();
  manager.panelTemplate = PromotionPanel;
  manager.cellTemplate = PromotionCell;
  manager.layout = {{{0, kPanelHeight}, kCell * kCellScale, kCellSpacing}, SizeMode::Custom, kCell};
  manager.serverURL = ContentServer::Address("CrossPromote_Vextora/");
  manager.resourceURL = "Config/PushConfig";
  return manager.object();
}

}  // namespace vx
