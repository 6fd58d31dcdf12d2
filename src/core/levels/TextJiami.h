// The cipher of the level and question files ("jiami" is pinyin for "encipher"). It keeps answers from idle eyes and
// is no secret: the key is a setting of the build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

class TextJiami {
 public:
  static std::string Encrypt(std::string_view plain);
  /// Nothing when the text is damaged or was made with another key.
  static std::optional<std::string> Decrypt(std::string_view stored);
};

}  // namespace vx
