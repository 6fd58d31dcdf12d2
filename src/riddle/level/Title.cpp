/*
 * Shows a level number as filled-in text and as four digit pictures.
 */
#include "riddle/level/Title.h"

#include "core/language/LanguageService.h"
#include "platform/Strings.h"

namespace vx {

void Title::UpdateTitle(int level) {
  levelText->text = strings::Filled(LanguageService::GetStringByKey("Level XXX"), {std::to_string(level)});
  int place = 1000;
  for (const Ref<Image>& digit : lvImg) {
    digit->sprite = num.at(level / place % 10);
    // Level 57 hides thousands and hundreds and shows 5 and 7; the units always show.
    digit->object().SetActive(level >= place || place == 1);
    place /= 10;
  }
}

}  // namespace vx
