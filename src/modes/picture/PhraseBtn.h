// The home scene's entrance to the phrase mode. English only.
#pragma once

#include "modes/ModeEntry.h"

namespace vx {

class PhraseBtn : public ModeEntry {
 public:
  static inline Ref<PhraseBtn> single;

 private:
  void OnCreated() override;

  int UnlockLevel() const override;
  bool HasLevelLeft() const override;
  void Enter() override;
};

}  // namespace vx
