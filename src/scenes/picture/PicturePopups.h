// The picture mode's ticket popup and its popup of nine chests.
#pragma once

namespace vx {

class Object;
class PicRewardPanel;
struct Theme;

void BuildTicketPanel(Object& popups, const Theme& theme);
PicRewardPanel& BuildPicRewardPanel(Object& popups, const Theme& theme);

}  // namespace vx
