// Announces the language to the labels and pictures that follow it: once when its scene starts, and on a change.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class LanguageManager : public Component {
 public:
  static inline Event<const std::string&> onLanguageChanged;

  /// Stores the language and announces it.
  static void SetupLanguage(const std::string& language);
  void OnClickLangChange(const std::string& language) { SetupLanguage(language); }

 private:
  void OnStarted() override;
};

}  // namespace vx
