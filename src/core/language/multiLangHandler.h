// Keeps its object's label on a built-in text. Where the language has none, the label keeps what it shows.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

class multiLangHandler : public Component {
 public:
  /// Without a key, the object's name is the key.
  explicit multiLangHandler(std::string key = "") : LangKey(std::move(key)) {}

 private:
  void OnCreated() override;
  void OnShown() override;
  void Apply(const std::string& language);

  std::string LangKey;
};

}  // namespace vx
