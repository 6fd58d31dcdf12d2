// The notices that slide down from the top edge.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

class Toast;
class UnlockToast;

/// Gives a toast its card, and returns the place on it for the contents.
ui::Node BuildToastCard(Toast& toast);
/// A picture and up to two lines of text, on that place.
ui::Node BuildToastContent(Object& place, const Sprite& picture, std::string text);
/// Where the round badge at the end of a toast's contents stands.
float ToastEnd();

UnlockToast& BuildUnlockToast(Object& scene);

}  // namespace vx
