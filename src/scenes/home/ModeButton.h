// The home scene's button for a mode, and the notice with which a locked one answers.
#pragma once

#include <string>

#include "scenes/home/Home.h"

namespace vx {

class HintObject;

/// A slab with the picture art/mode/`picture` before its title, in its slot of the block.
ui::Node BuildModeButton(const Home& home, int slot, std::string name, const std::string& picture, std::string title,
                         Tint tint);

/// The padlock on the picture of a mode that is still locked.
void AddLockBadge(ui::Node button);
/// Shows over the face of `button`.
HintObject& BuildLockNotice(ui::Node button);

/// All of the above, for a kind of ModeEntry.
template <class Entry>
Entry& BuildModeEntry(const Home& home, int slot, std::string name, const std::string& picture, std::string title,
                      Tint tint) {
  const ui::Node button = BuildModeButton(home, slot, std::move(name), picture, std::move(title), tint);
  auto& entry = button.Add<Entry>();
  if (!entry.IsUnlocked()) AddLockBadge(button);
  entry.hintObject = BuildLockNotice(button.OnTap(entry, &Entry::OnClick));
  return entry;
}

}  // namespace vx
