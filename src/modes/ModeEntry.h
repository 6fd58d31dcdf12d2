// A home-scene button that leads into a mode, or says why it cannot.
#pragma once

#include <string>

#include "shell/widgets/HintObject.h"

namespace vx {

class ModeEntry : public Component {
 public:
  Ref<HintObject> hintObject;

  bool IsUnlocked() const;
  void OnClick();

 protected:
  /// The main level that must be passed first.
  virtual int UnlockLevel() const = 0;
  virtual bool HasLevelLeft() const = 0;
  virtual void Enter() = 0;
  // Only a mode that exists in other languages translates these.
  virtual std::string LockedNotice() const { return "Unlock After Level " + std::to_string(UnlockLevel()); }
  virtual std::string FinishedNotice() const { return "Coming Soon !"; }

  std::string TranslatedLockedNotice() const;

  /// Its place in the block of mode buttons.
  Object& cell() const { return *object().parent(); }
};

}  // namespace vx
