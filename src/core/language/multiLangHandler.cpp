/*
 * Writes the built-in text for its key into the label when the object is shown and when a language
 * is announced.
 */
#include "core/language/multiLangHandler.h"

#include "core/language/LanguageManager.h"
#include "core/language/multiLangConst.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/ui/Label.h"

namespace vx {

void multiLangHandler::OnCreated() {
  // Settled once, so renaming the object later does not change the key.
  if (LangKey.empty()) LangKey = object().name;
  LanguageManager::onLanguageChanged.Join(*this, &multiLangHandler::Apply);
}

void multiLangHandler::OnShown() { Apply(MPlayerPrefs::GetLanguage()); }

void multiLangHandler::Apply(const std::string& language) {
  if (Label* label = object().Get<Label>()) {
    label->text = multiLangConst::GetValue(language, LangKey).value_or(label->text);
  }
}

}  // namespace vx
