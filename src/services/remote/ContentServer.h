// The way to our content server, and the checks for what comes from it. Nothing that it sends is trusted.
#pragma once

#include <string>
#include <string_view>

#include "engine/motion/Routine.h"

namespace vx {

class ContentServer {
 public:
  struct Answer {
    bool success = false;
    std::string body;
    std::string error;
  };

  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
  static constexpr int kMaxPictureSide = 1024;

  /// The address of a path in the game's folder on the server. Empty, which makes no request, while none is set.
  static std::string Address(const std::string& path);
  /// Fills in `answer`, which belongs to the routine that awaits this one. A body over `kMaxBytes` is a failure.
  static Routine Fetch(std::string url, float timeout, Answer* answer);

  /// Two or more dotted identifiers, each beginning with a letter.
  static bool IsPackageId(std::string_view id);
  /// Letters, digits, '_' and '-'.
  static bool IsPictureId(std::string_view id);
  /// One short line without markup.
  static bool IsPlainText(std::string_view text);
  /// A whole WebP picture of a modest size.
  static bool IsPicture(const std::string& webp);
  /// The text itself, or only its size when it is unfit for the log.
  static std::string Loggable(std::string_view text);
};

}  // namespace vx
