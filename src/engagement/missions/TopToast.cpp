#include "engagement/missions/TopToast.h"

#include <algorithm>

#include "core/language/LanguageService.h"
#include "platform/Strings.h"
#include "shell/toast/UnlockToast.h"

namespace vx {
namespace {

constexpr Vec2 kLargestText{840, 150};

}  // namespace

void TopToast::Push(const std::string& mission_name, int tier, float life) {
  level->sprite = levelSprite.at(tier - 1);
  text->text = strings::Filled(LanguageService::GetStringByKey("MissionDone"), {mission_name});
  // Counted from the slide, or one that waits for the unlock toast would be over before it is seen.
  SlideIn(UnlockToast::pushing).OnStart([this, life] { StartLife(life); });
}

void TopToast::ContentAdjust() {
  text->object().size = {std::min(text->PreferredWidth(), kLargestText.x), kLargestText.y};
}

}  // namespace vx
