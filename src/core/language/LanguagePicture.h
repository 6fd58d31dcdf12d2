// The lettered pictures, which are made for each language.
#pragma once

#include <string>

#include "engine/Resources.h"

namespace vx {

/// "Language/" + language + "/" + name, or the English one when the language has none.
inline Sprite LanguagePicture(const std::string& language, const std::string& name) {
  const Sprite own = Resources::Get().FindSprite("Language/" + language + "/" + name);
  return own ? own : Resources::Get().FindSprite("Language/English/" + name);
}

}  // namespace vx
