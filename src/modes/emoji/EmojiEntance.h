// The home scene's entrance to the emoji mode, in the four languages that have it.
#pragma once

#include "engine/ui/Image.h"
#include "modes/ModeEntry.h"

namespace vx {

class EmojiEntance : public ModeEntry {
 public:
  static inline Ref<EmojiEntance> single;

  Ref<Image> emojiIcon;

 private:
  void OnCreated() override;

  int UnlockLevel() const override;
  bool HasLevelLeft() const override;
  void Enter() override;
  std::string LockedNotice() const override;
  std::string FinishedNotice() const override;
};

}  // namespace vx
