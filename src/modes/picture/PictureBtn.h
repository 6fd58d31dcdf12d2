// The home scene's entrance to the picture mode, which also shows the player's tickets. English only.
#pragma once

#include "engine/ui/Image.h"
#include "modes/ModeEntry.h"

namespace vx {

class PictureBtn : public ModeEntry {
 public:
  static inline Ref<PictureBtn> single;

  Ref<Image> ticket;
  Ref<Label> tickCountText;
  Sprite ticket_normal;
  Sprite ticket_grey;

  /// A new player holds one. Entering the mode takes none.
  static int ticketCount();
  static void AddTicket();
  /// Whether the player's next picture level exists.
  static bool HasLevelsLeft();

 private:
  void OnCreated() override;
  void OnShown() override;

  int UnlockLevel() const override;
  bool HasLevelLeft() const override;
  void Enter() override;
};

}  // namespace vx
