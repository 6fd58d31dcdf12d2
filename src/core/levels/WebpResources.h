// The pictures of the levels. They are large and seen once, so unlike other sprites they are not kept.
#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace vx {

/// A picture that is missing or damaged is logged and gives an empty sprite.
class WebpResources {
 public:
  static Sprite GetRiddlesPic(const std::string& name) { return Load("RiddlesPics/" + name); }
  static Sprite GetPhrasePic(const std::string& name) { return Load("PhrasePics/" + name); }
  static Sprite GetEmojiPic(const std::string& id) { return Load("EmojiPics/" + id); }

 private:
  static Sprite Load(const std::string& path);
};

}  // namespace vx
