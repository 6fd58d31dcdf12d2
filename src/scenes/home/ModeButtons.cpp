#include "scenes/home/ModeButtons.h"

#include "modes/emoji/EmojiEntance.h"
#include "modes/picture/PhraseBtn.h"
#include "modes/picture/PictureBtn.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

constexpr Color kNight = Color::Hex(0x1d1545);

struct ModeLook {
  int slot;
  const char* name;
  const char* textKey;
  const char* icon;
  Tint tint;
};

/// Returns the button's icon.
ui::Node DressModeButton(ModeEntry& entry, const ModeLook& look) {
  const ui::Node slab = entry.object();
  const float face = ui::FaceOf(slab);
  const ui::Node icon = ui::Picture(slab, look.icon).Size(120, 120).At(-142, face);
  ui::Heading(slab, Text(look.textKey), 58, {270, 120}, LipOf(look.tint)).Wrapped().At(62, face);
  if (!entry.IsUnlocked()) {
    const ui::Node badge = ui::Picture(slab, "ui/circle").Size(68, 68).At(-96, face - 36).Colored(kNight);
    ui::Icon(badge, "lock", 46);
  }
  return icon;
}

void BuildNotice(ModeEntry& entry) {
  const ui::Node notice =
      ui::Picture(entry.object(), "ui/box").Size(420, 128).At(0, ui::FaceOf(entry.object())).Colored(kNight).Hidden();
  entry.hintObject = notice.Add<HintObject>();
  entry.hintObject->hintText = ui::Label(notice, "", 36, {396, 116}).Wrapped().Colored(kWhite);
}

template <class Entry>
Entry& BuildEntry(const Home& home, const ModeLook& look) {
  const ui::Node slab = ui::Slab(home.shell.content, look.name, look.tint, Home::kModeButtonSize);
  auto& entry = slab.Add<Entry>();
  home.PlaceMode(slab.OnTap(entry, &ModeEntry::OnClick), look.slot);
  const ui::Node icon = DressModeButton(entry, look);
  if constexpr (requires { entry.emojiIcon; }) entry.emojiIcon = icon;
  BuildNotice(entry);
  return entry;
}

void BuildTicketBadge(PictureBtn& button) {
  button.ticket_normal = ui::Art("picture/ticket/0");
  button.ticket_grey = ui::Art("picture/ticket/1");
  const ui::Node ticket = ui::Picture(button.object(), button.ticket_normal).Size(126, 76).At(168, 78).Turned(-8);
  button.ticket = ticket;
  button.tickCountText = ui::Label(ticket, "", 36, {84, 54});
}

}  // namespace

void BuildModeButtons(const Home& home) {
  BuildTicketBadge(BuildEntry<PictureBtn>(home, {1, "PictureBtn", "ModePicture", "mode/picture", Tint::Blue}));
  BuildEntry<EmojiEntance>(home, {2, "EmojiEntance", "Buttom_EmojiMode", "mode/emoji", Tint::Violet});
  BuildEntry<PhraseBtn>(home, {3, "PhraseBtn", "ModePhrase", "mode/phrase", Tint::Red});
}

}  // namespace vx
