// The language panel. It is made anew for each opening, and a change of language reloads the scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Hook.h"
#include "engine/ui/Toggle.h"
#include "shell/popups/Popup.h"

namespace vx {

class ToggleGroupManager : public Popup<ToggleGroupManager, PopupId::Language> {
 public:
  struct Language {
    const char* stored;
    const char* label;  ///< in its own words
  };
  static const std::array<Language, 20> names;

  /// Re-reads the list of new levels, which is kept for each language.
  static inline Hook<void()> readNewLevels;

  /// In the order of `names`, each named as its language is stored.
  std::vector<Ref<Toggle>> langs;
  Ref<Object> content;  ///< the grid of toggles, inside a scroll view

  void OnClickToggle(const std::string& language) { lang = language; }
  void OnClickYesBtn();
  void OnClose();
  void DestroyPanel() { object().Destroy(); }

 private:
  void OnCreated() override;
  void OnClosedByBackKey() override { DestroyPanel(); }
  void ScrollTo(std::size_t index);

  std::string lang;  // the choice so far
};

}  // namespace vx
