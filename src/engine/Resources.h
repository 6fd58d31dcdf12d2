// The read-only resources packed with the game, found by their path without its ending.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw/Sprite.h"

namespace vx {

class Typesetter;

struct TextResource {
  std::string name;  ///< without folder and ending
  std::string text;
};

class Resources {
 public:
  explicit Resources(std::string folder);
  ~Resources();
  static Resources& Get();

  /// "Level/English" reads Level/English.txt or Level/English.json.
  std::optional<std::string> LoadText(const std::string& path) const;
  /// Every text resource directly in `folder`, by name.
  std::vector<TextResource> LoadTexts(const std::string& folder) const;

  /// For a sprite that may be absent, such as a localised picture: empty when it is.
  Sprite FindSprite(const std::string& path);
  /// For a sprite that must be there: a missing one is logged once, and draws nothing.
  Sprite LoadSprite(const std::string& path);
  /// The sprites `folder`/0, `folder`/1 and so on.
  std::vector<Sprite> LoadFrames(const std::string& folder);

  Typesetter& typesetter();
  /// Starts making the typesetter on another thread, which loads the fonts; the first use waits for it.
  void PrepareTypesetter();
  std::string FileOf(const std::string& path, const char* ending) const { return folder_ + "/" + path + ending; }

 private:
  std::string folder_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_set<std::string> reportedMissing_;
  std::unique_ptr<Typesetter> typesetter_;
  std::future<std::unique_ptr<Typesetter>> preparedTypesetter_;
};

}  // namespace vx
