// The keyboard and the answer slots. A mode with types of its own names them: BuildSlots<PicValueParent, PicValuebtn>.
#pragma once

#include "riddle/board/KeyParent.h"
#include "riddle/board/ValueParent.h"
#include "riddle/level/LetterMode.h"
#include "scenes/letters/LetterScreen.h"

namespace vx {

// Each gives a bare component its pictures, and returns its object.
Object& DressKey(Keybtn& key, const Theme& theme);
Object& DressSlot(Valuebtn& slot, const Theme& theme);

/// As the mode's `KeysTrans`.
template <class Keyboard = KeyParent, class Key = Keybtn>
Keyboard& BuildKeyboard(const LetterScreen& screen, Object& view) {
  const ui::Node area = ui::Group(view, "Keys").At(0, screen.layout.keysY);
  auto& keyboard = area.Add<Keyboard>();
  keyboard.pitch = KeyPitch(screen.theme.id);
  keyboard.keybtnPref = [&theme = screen.theme](Object& parent) -> Object& {
    return DressKey(parent.AddChild("Key").Add<Key>(), theme);
  };
  screen.mode.KeysTrans = area;
  return keyboard;
}

/// As the mode's `valueTrans`.
template <class Row = ValueParent, class Slot = Valuebtn>
Row& BuildSlots(const LetterScreen& screen, Object& view) {
  const ui::Node area = ui::Group(view, "Values").At(0, screen.layout.slotsY);
  auto& row = area.Add<Row>();
  row.valuebtnPref = [&theme = screen.theme](Object& parent) -> Object& {
    return DressSlot(parent.AddChild("Slot").Add<Slot>(), theme);
  };
  screen.mode.valueTrans = area;
  return row;
}

}  // namespace vx
