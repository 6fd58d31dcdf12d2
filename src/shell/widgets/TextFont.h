// Gives the label on its object the font of the player's language.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vx {

class TextFont : public Component {
 public:
  /// A name from fonts.conf.
  static const char* FontOf(std::string_view language);

  /// Labels fit their text by themselves.
  void GetTextSize() {}

 private:
  void OnStarted() override;
};

}  // namespace vx
