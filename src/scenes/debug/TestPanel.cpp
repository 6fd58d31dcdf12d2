/*
 * Builds a hidden sheet with a scrolling list and fills it from the top down. Each control first
 * claims its place through Row or Cell, which lengthen the list by way of AddRow, so the order of
 * calls is the order on the sheet. Callbacks hold copies of the node handles instead of a pointer
 * to the panel, which may therefore be a local variable of the code that fills it.
 */
#include "scenes/debug/TestPanel.h"

#include <fmt/core.h>

#include "analytics/experiments/TestOption.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Shell.h"
#include "shell/debug/ErrorDisplay.h"
#include "shell/debug/FPS.h"
#include "shell/debug/LogView.h"
#include "shell/widgets/BackKey.h"
#include "shell/widgets/ButtonColor.h"

namespace vx {
namespace {

constexpr Vec2 kCardSize{1000, 1440};
constexpr Vec2 kWindow{920, 1270};
constexpr float kGap = 12;
constexpr float kSectionHeight = 84;

/// Keeps a button grey while its condition does not hold.
class Lamp : public ButtonColor {
 public:
  explicit Lamp(std::function<bool()> isOn) : isOn_(std::move(isOn)) {}

 private:
  // Asks again in each late frame, so the colour also follows changes made elsewhere than by this
  // button.
  void OnLateFrame() override { isOn_() ? SetNormal() : SetGrey(); }

  std::function<bool()> isOn_;
};

/// Returns the empty list.
ui::Node BuildSheet(ui::Node sheet, const Theme& theme, std::string title) {
  const ui::Node card = ui::Popup(sheet, theme, std::move(title), kCardSize);
  const auto close = [sheet] { sheet->SetActive(false); };
  // The back key and the close button share one way to put the sheet away. The component also
  // serves as the target of the opener's tap.
  auto& backKey = sheet.Add<BackKey>();
  backKey.onPressed.Join(backKey, close);
  ui::CloseButton(card, "CloseTestPanel").At(kCardSize.x / 2 - 40, kCardSize.y / 2 - 20).OnTap(backKey, close);

  const ui::Node view = ui::Group(card, "ScrollView").Size(kWindow.x, kWindow.y).At(0, -10);
  const ui::Node list = ui::Group(view, "Content").Size(kWindow.x, 0).Pivot(0.5f, 1).At(0, kWindow.y / 2);
  view.Add<ScrollView>().content = list;
  return list;
}

// Searches from the stage's root, since the overlays do not belong to the scene. The result is
// dereferenced at once, so the overlay must already exist.
template <class Overlay>
Overlay& Find() {
  return *Ref<Overlay>(Stage::Get().root().GetInChildren<Overlay>());
}

}  // namespace

// The list is built inside the sheet, so sheet_ has to stay declared before list_ in the class.
TestPanel::TestPanel(Object& scene, const Theme& theme, std::string title)
    : sheet_(ui::Veil(scene, "TestPanel", kBlack.WithAlpha(0.6f)).Hidden()),
      list_(BuildSheet(sheet_, theme, std::move(title))) {}

ui::Node TestPanel::Opener(Object& parent) const {
  return ui::IconButton(parent, "OpenTestPanel", "flask", Tint::Blue)
      .AtTop(ui::Screen().min.x + 240, ui::kTopBarDown + 6)
      .OnTap(sheet_.As<BackKey>(), [panel = *this] { panel.Open(); });
}

// The list grows downwards from its top edge, so heights are negative. In an empty list a section
// of 84 returns 42 - 84 = -42, and a row of 128 after it returns 64 - 212 = -148.
float TestPanel::AddRow(float height) {
  list_->size.y += height;
  return height / 2 - list_->size.y;
}

ui::Node TestPanel::Row(float height) {
  // Ends a half-filled row of cells, so that the next cell starts on the left below this row and
  // not beside an earlier one.
  rowHasRoom_ = false;
  return ui::Group(list_, "Row").At(0, AddRow(height));
}

void TestPanel::Section(std::string title) {
  ui::Label(Row(kSectionHeight), std::move(title), 42, {kWindow.x - 40, 64}).Aligned(Align::Left).At(0, -6);
}

ui::Node TestPanel::Cell() {
  // Cells alternate: the first call finds no room, adds a row and takes the left place at x =
  // -226, and the next takes the right one at 226 on the same rowY_.
  const bool isRight = std::exchange(rowHasRoom_, !rowHasRoom_);
  if (!isRight) rowY_ = AddRow(kCell.y + kGap);
  return ui::Group(list_, "Cell").At((isRight ? 1.0f : -1.0f) * (kCell.x + kGap) / 2, rowY_);
}

void TestPanel::Action(std::string name, std::string label, std::function<void()> action) {
  const ui::Node button = ui::Button(Cell(), std::move(name), std::move(label), Tint::Blue, kCell);
  button.OnTap(button.As<Button>(), [sheet = sheet_, action = std::move(action)] {
    // The sheet closes before the action runs, so whatever the action opens is not covered by it.
    sheet->SetActive(false);
    action();
  });
}

void TestPanel::Option(std::string name, std::string label, std::function<bool()> isOn, std::function<void()> choose) {
  const ui::Node button = ui::Button(Cell(), std::move(name), std::move(label), Tint::Green, kCell);
  auto& lamp = button.Add<Lamp>(std::move(isOn));
  lamp.btnImg = {button.As<Image>()};
  lamp.normalbtn = {ui::Art("slab", Tint::Green)};
  lamp.greybtn = {ui::Art("slab", Tint::Grey)};
  lamp.btnText = button;
  lamp.normal = LipOf(Tint::Green);
  button.OnTap(lamp, std::move(choose));
}

void TestPanel::OverlaySwitches() {
  const auto objectSwitch = [this](const char* name, const char* label, Ref<Object> overlay) {
    Option(
        name, label, [overlay] { return overlay->IsActive(); },
        [overlay] { overlay->SetActive(!overlay->IsActive()); });
  };
  // The component's Log flag is switched here, and not the object's active state as for the other
  // two overlays.
  const Ref<ErrorDisplay> reports = Find<ErrorDisplay>();
  Section("Overlays");
  objectSwitch("SwitchLogView", "Log view", Find<LogView>().object());
  Option(
      "SwitchErrorDisplay", "Report text", [reports] { return reports->Log; },
      [reports] { reports->Log = !reports->Log; });
  objectSwitch("SwitchFPS", "Frame rate", Find<FPS>().object());
}

void TestPanel::Experiments() {
  // The callbacks below keep references to this component and to the rows, so both must live as
  // long as the buttons.
  auto& options = sheet_.Add<TestOption>();
  for (const TestOption::Row& row : TestOption::Rows()) {
    Section(row.name);
    for (int id = 0; id < row.experiment.groups; ++id) {
      // A group without a name has a null variant and is labelled by its number, such as "Group
      // 2".
      const char* variant = row.experiment.variants[id];
      // Without a running test no group is lit, whatever id the experiment reports.
      Option(
          fmt::format("{}({})", row.operationName, id), variant ? variant : fmt::format("Group {}", id),
          [&row, id] { return row.experiment.HasTest() && row.experiment.id() == id; },
          [&options, &row, id] { (options.*row.operation)(id); });
    }
  }
}

}  // namespace vx
