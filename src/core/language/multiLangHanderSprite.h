// Keeps its object's image on the picture made for the current language: "Language/" + language + key.
#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace vx {

class multiLangHanderSprite : public Component {
 public:
  std::string key;
  Sprite lang;  ///< the picture last found under the key
  /// For when there is no key or no such picture. The other languages use the English one.
  Sprite English, Spanish, German, French, Portuguese, Italian, Polish, Dutch, Swedish;

 private:
  void OnShown() override;
  void Apply(const std::string& language);
  Sprite Find(const std::string& language) const;
  const Sprite& Fallback(const std::string& language) const;
};

}  // namespace vx
