#include "services/remote/ContentServer.h"

#include <fmt/core.h>

#include <algorithm>

#include "analytics/UnityWebUtil.h"
#include "engine/draw/Sprite.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Strings.h"

namespace vx {
namespace {

/// Leaves room in a file name.
constexpr std::size_t kLongestId = 150;
constexpr int kLongestText = 60;
constexpr std::size_t kLongestLogged = 2000;

// The C library's tests go by the locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWordCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

bool IsIdentifier(const std::string& text) {
  return !text.empty() && IsLetter(text.front()) && std::ranges::all_of(text, IsWordCharacter);
}

}  // namespace

std::string ContentServer::Address(const std::string& path) {
  std::string server = Platform::Get().settings().GetString("content_server");
  if (server.empty()) return "";
  if (server.back() == '/') server.pop_back();
  return server + "/VextoraServer/" + path;
}

Routine ContentServer::Fetch(std::string url, float timeout, Answer* answer) {
  const UnityWebUtil::Callback take = [answer](bool success, const HttpRequest& request) {
    if (request.Body().size() > kMaxBytes) {
      *answer = {.error = "The answer is too large"};
    } else {
      *answer = {success, success ? request.Body() : "", request.Error()};
    }
  };
  co_await UnityWebUtil::DoServerRequest(url, take, timeout);
}

bool ContentServer::IsPackageId(std::string_view id) {
  if (id.size() > kLongestId) return false;
  const std::vector<std::string> parts = strings::Split(id, '.');
  // Without a dot it could be one of the game's own preference keys.
  return parts.size() > 1 && std::ranges::all_of(parts, IsIdentifier);
}

bool ContentServer::IsPictureId(std::string_view id) {
  return !id.empty() && id.size() <= kLongestId &&
         std::ranges::all_of(id, [](char c) { return IsWordCharacter(c) || c == '-'; });
}

bool ContentServer::IsPlainText(std::string_view text) {
  return strings::IsValidUtf8(text) && strings::Length(text) <= kLongestText &&
         std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == '<'; });
}

bool ContentServer::IsPicture(const std::string& webp) {
  // The size comes from the header alone, so a huge picture is refused before any of it is decoded.
  const Sprite sprite("", webp);
  const Vec2 size = sprite.NativeSize();
  return sprite && std::max(size.x, size.y) <= kMaxPictureSide && Sprite::DecodingError(webp).empty();
}

std::string ContentServer::Loggable(std::string_view text) {
  // The log goes to a terminal, which would obey them.
  const auto isControl = [](unsigned char c) { return c < ' ' && c != '\n' && c != '\r' && c != '\t'; };
  const bool isFit =
      text.size() <= kLongestLogged && strings::IsValidUtf8(text) && std::ranges::none_of(text, isControl);
  return isFit ? std::string(text) : fmt::format("({} bytes)", text.size());
}

}  // namespace vx
