// Builds a scene's test panel: a scrolling sheet of controls behind a flask button. Each call adds to its end:
//   panel.Section("Screens");
//   panel.Action("ShowToast", "Unlock toast", [] { ... });
// Only testers see it, so its texts are not translated.
#pragma once

#include <functional>
#include <string>

#include "scenes/kit/Kit.h"

namespace vx {

class TestPanel {
 public:
  /// The sheet goes over whatever `scene` holds so far.
  TestPanel(Object& scene, const Theme& theme, std::string title = "Test panel");

  void Open() const { sheet_->SetActive(true); }
  /// The flask button, beside the button in the upper left corner.
  ui::Node Opener(Object& parent) const;

  void Section(std::string title);
  /// A button that puts the sheet away and then acts.
  void Action(std::string name, std::string label, std::function<void()> action);
  /// A button that leaves the sheet open, and is lit while `isOn` holds.
  void Option(std::string name, std::string label, std::function<bool()> isOn, std::function<void()> choose);
  /// The next free place, of size `kCell`, for any other control.
  ui::Node Cell();
  /// A place as wide as the sheet.
  ui::Node Row(float height);

  /// A section with a switch for each debug overlay.
  void OverlaySwitches();
  /// A section for each experiment, with a button for each of its groups.
  void Experiments();

  static constexpr Vec2 kCell{440, 116};

 private:
  /// Lengthens the list, and returns the height of the middle of the new row.
  float AddRow(float height);

  ui::Node sheet_;
  ui::Node list_;
  float rowY_ = 0;
  bool rowHasRoom_ = false;
};

}  // namespace vx
