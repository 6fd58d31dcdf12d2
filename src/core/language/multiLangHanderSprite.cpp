/*
 * Chooses a picture again whenever the object is shown or a language is announced. It tries the
 * resource under the key, then the sprite assigned for the language, then the English resource,
 * and last the assigned English sprite.
 */
#include "core/language/multiLangHanderSprite.h"

#include "core/language/LanguageManager.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"

namespace vx {

void multiLangHanderSprite::OnShown() {
  LanguageManager::onLanguageChanged.Join(*this, &multiLangHanderSprite::Apply);
  Apply(MPlayerPrefs::GetLanguage());
}

void multiLangHanderSprite::Apply(const std::string& language) {
  Image* image = object().Get<Image>();
  if (!image) return;
  lang = Find(language);
  image->sprite = lang && !key.empty() ? lang : Fallback(language);
  // Reached when the sprite assigned for the language is empty. A language that Fallback does not
  // list has already been given the assigned English sprite, which thus goes before the English
  // resource.
  if (!image->sprite) image->sprite = Find("English");
  if (!image->sprite) image->sprite = English;
  if (image->sprite) image->SetNativeSize();
}

Sprite multiLangHanderSprite::Find(const std::string& language) const {
  // No slash is added, so the key must begin with one: "/play" gives "Language/Spanish/play".
  return Resources::Get().FindSprite("Language/" + language + key);
}

const Sprite& multiLangHanderSprite::Fallback(const std::string& language) const {
  const std::pair<const char*, const Sprite*> own[] = {
      {"Spanish", &Spanish}, {"German", &German}, {"French", &French}, {"Portuguese", &Portuguese},
      {"Italian", &Italian}, {"Polish", &Polish}, {"Dutch", &Dutch},   {"Swedish", &Swedish}};
  for (const auto& [name, sprite] : own) {
    if (language == name) return *sprite;
  }
  return English;
}

}  // namespace vx
