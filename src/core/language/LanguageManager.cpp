/*
 * Sends the start of a scene and a change of language down the same path.
 */
#include "core/language/LanguageManager.h"

#include "core/state/MPlayerPrefs.h"

namespace vx {

void LanguageManager::SetupLanguage(const std::string& language) {
  // Stored first, so that a listener reading the preference finds the new language.
  MPlayerPrefs::SetLanguage(language);
  onLanguageChanged.Raise(language);
}

void LanguageManager::OnStarted() { SetupLanguage(MPlayerPrefs::GetLanguage()); }

}  // namespace vx
