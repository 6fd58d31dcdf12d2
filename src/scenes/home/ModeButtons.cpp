/*
 * Fills slots 1 to 3 of the mode block through BuildModeEntry, then gives the picture and emoji
 * entries the extra parts that they need.
 */
#include "scenes/home/ModeButtons.h"

#include "modes/emoji/EmojiEntance.h"
#include "modes/picture/PhraseBtn.h"
#include "modes/picture/PictureBtn.h"
#include "scenes/home/ModeButton.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

void BuildTicketBadge(PictureBtn& button) {
  button.ticket_normal = ui::Art("picture/ticket/0");
  button.ticket_grey = ui::Art("picture/ticket/1");
  const ui::Node ticket = ui::Picture(button.object(), button.ticket_normal).Size(126, 76).At(168, 78).Turned(-8);
  button.ticket = ticket;
  button.tickCountText = ui::Label(ticket, "", 36, {84, 54});
}

}  // namespace

void BuildModeButtons(const Home& home) {
  BuildTicketBadge(BuildModeEntry<PictureBtn>(home, 1, "PictureBtn", "picture", Text("ModePicture"), Tint::Blue));
  auto& emoji = BuildModeEntry<EmojiEntance>(home, 2, "EmojiEntance", "emoji", Text("Buttom_EmojiMode"), Tint::Violet);
  // Relies on the name that BuildModeButton gives the picture; if that changes, this lookup has to
  // change with it.
  emoji.emojiIcon = emoji.object().Find("Icon")->Get<Image>();
  BuildModeEntry<PhraseBtn>(home, 3, "PhraseBtn", "phrase", Text("ModePhrase"), Tint::Red);
}

}  // namespace vx
