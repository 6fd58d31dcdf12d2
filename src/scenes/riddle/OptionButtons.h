// The four option buttons of a multiple-choice question, for every mode that asks one.
#pragma once

#include "riddle/choice/OptionGroup.h"
#include "scenes/kit/Kit.h"

namespace vx {

inline constexpr Vec2 kOptionSize{900, 170};

/// Gives a bare option its pictures.
void DressOption(OptionButton& option);

/// A column of buttons of the mode's own type, `pitch` apart and centred on their group's object.
template <class Option>
OptionGroup& BuildOptions(Object& parent, float pitch) {
  auto& group = ui::Group(parent, "Options").Add<OptionGroup>();
  for (const float place : {1.5f, 0.5f, -0.5f, -1.5f}) {
    auto& option = ui::Group(group.object(), "Option").At(0, place * pitch).Add<Option>();
    DressOption(option);
    group.buttons.emplace_back(option);
  }
  return group;
}

}  // namespace vx
