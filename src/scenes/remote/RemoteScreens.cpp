#include "scenes/remote/RemoteScreens.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "riddle/boosters/HintShower.h"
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
constexpr Vec2 kAppPicture{170, 70};
constexpr float kAppPictureY = 60;
/// A long name takes a second line before it shrinks; scaled with the cell, the size is the least that reads well.
constexpr float kLabelSize = 36;
constexpr Vec2 kLabelBox{kCell.x - 14, 94};
constexpr float kLabelY = -30;
/// The hint stands on the panel's upper edge, above its last cell, and is a button of the least size.
constexpr Vec2 kHintSize{106, 110};
constexpr float kHintInset = 66;

/// Points at the row of cells that lies out of sight under the panel's edge: down while one waits below, up once
/// the last is in view. A tap scrolls there. It stands beside the panel, which clips whatever lies outside it.
class ScrollHint : public Component {
 public:
  ScrollHint(Ref<ScrollView> view, Ref<Object> badge, Ref<Object> arrow)
      : view_(std::move(view)), badge_(std::move(badge)), arrow_(std::move(arrow)) {}

  void Turn() {
    if (view_) view_->SetVerticalPosition(IsMoreBelow() ? 0 : 1);
  }

 private:
  bool IsMoreBelow() const { return view_->VerticalPosition() > 0.01f; }

  void OnLateFrame() override {
    const bool isWanted = view_ && view_->object().IsShown() && view_->content->size.y > view_->object().size.y + 1;
    if (badge_->IsActive() != isWanted) badge_->SetActive(isWanted);
    if (!isWanted) return;
    const Object& panel = view_->object();
    badge_->position = panel.position + Vec2{panel.size.x / 2 - kHintInset, (panel.size.y + kHintSize.y) / 2};
    arrow_->rotation = IsMoreBelow() ? -90.0f : 90.0f;
  }

  Ref<ScrollView> view_;
  Ref<Object> badge_;
  Ref<Object> arrow_;
};

/// The lowest edge of the boosters shown on the canvas, their price tags included.
std::optional<float> BoostersFoot(const Object& canvas) {
  std::optional<float> foot;
  for (const HintShower* boosters : canvas.GetAll<HintShower>()) {
    if (!boosters->object().IsShown()) continue;
    for (const Graphic* part : boosters->object().GetAll<Graphic>()) {
      const Object& drawn = part->object();
      if (!drawn.IsShown()) continue;
      const float bottom = drawn.CanvasPose().Bounds(drawn.LocalRect()).min.y;
      foot = std::min(foot.value_or(bottom), bottom);
    }
  }
  return foot;
}

/// Further rows scroll, and a hint says so. Rising on a tall screen, it stops short of the boosters.
Object& PromotionPanel(Object& canvas) {
  const ui::Node panel = ui::Group(canvas, "PushPanel").With<PushPanelCtrl>();
  panel->Get<PushPanelCtrl>()->keepsClearOf = [&canvas] { return BoostersFoot(canvas); };
  auto& view = panel.Add<ScrollView>();
  view.content = ui::Group(panel, "ContentList");
  const ui::Node hint = ui::Group(canvas, "PushScrollHint");
  const ui::Node badge = ui::Picture(hint, ui::Art("round", Tint::Blue))
                             .Named("TurnPushRows")
                             .Size(kHintSize.x, kHintSize.y)
                             .With<Button>()
                             .With<ButtonAnim>()
                             .Hidden();
  const ui::Node arrow = ui::Icon(badge, "forward", 60).At(0, ui::FaceOf(badge));
  badge.OnTap(hint.Add<ScrollHint>(view, badge, arrow), &ScrollHint::Turn);
  return panel;
}

Object& PromotionCell(Object& list, const PushAsset& app) {
  const ui::Node cell = ui::Group(list, "OnClick").Size(kCell.x, kCell.y).With<Button>();
  const ui::Node body = ui::Picture(cell, ui::Art("slab", Tint::Cream)).Size(kCell.x, kCell.y);
  cell.Add<ButtonAnim>().target = body;
  const ui::Node picture = ui::Picture(body, app.picture).At(0, kAppPictureY);
  const Vec2 room = kAppPicture / picture->size;
  picture->size *= std::min(room.x, room.y);
  ui::Label(body, app.label, kLabelSize, kLabelBox).Wrapped().At(0, kLabelY);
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
