/*
 * Reads a picture file and checks that it decodes before making a sprite of it.
 */
#include "core/levels/WebpResources.h"

#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace vx {

Sprite WebpResources::Load(const std::string& path) {
  // An unreadable file goes on as empty bytes, so missing and damaged pictures meet the same check
  // below.
  std::string bytes = files::Read(Resources::Get().FileOf(path, ".webp")).value_or("");
  if (const std::string error = Sprite::DecodingError(bytes); !error.empty()) {
    Log::Error("Webp Load Error : {} ({})", error, path);
    return {};
  }
  return Sprite(path, std::move(bytes));
}

}  // namespace vx
