// The screen that the trivia mode and the daily quiz share. From top to bottom: the clock, the run's progress, the
// question, its options and the bar of helps.
#pragma once

#include "modes/trivia/QuizItem.h"
#include "modes/trivia/QuizMode.h"
#include "scenes/kit/Shell.h"
#include "scenes/riddle/OptionButtons.h"

namespace vx {

class QuizItemButton;

struct QuizLayout {
  /// A screen without helps has three options, and gives their room to the rest.
  static QuizLayout For(const Rect& screen, float bannerHeight, bool hasHelps);

  float progressY;
  Rect board;
  float optionsY;  ///< the middle of the options in use
  float optionPitch;
  float helpsY;
};

class QuizScreen {
 public:
  /// Builds all but the options and the helps.
  QuizScreen(Object& scene, const Theme& theme, QuizMode& mode, bool hasHelps);

  template <class Option>
  void AddOptions() const {
    Place(BuildOptions<Option>(*optionArea_, layout.optionPitch));
  }
  /// Adds a button to the bar of helps, in the place and colour of its item.
  ui::Node AddHelp(std::string name, QuizItem item) const;
  /// The same with a stock badge; `Button::offer` is left to the caller.
  template <class Button>
  Button& AddStockedHelp(std::string name) const {
    auto& button = AddHelp(std::move(name), Button::kStock).template Add<Button>();
    AddBadge(button);
    return button;
  }

  const Theme& theme;
  QuizMode& mode;
  const ui::ShellParts shell;
  const QuizLayout layout;
  const ui::Node home;  ///< to be bound
  const ui::Node helps;

 private:
  void Place(OptionGroup& options) const;
  static void AddBadge(QuizItemButton& button);

  bool hasHelps_;
  Object* optionArea_ = nullptr;
};

}  // namespace vx
