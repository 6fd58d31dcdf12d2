// Collects the recipes of the levels' pictures and paints those that the assets do not hold yet.
#pragma once

#include <map>
#include <string>

#include "pack/Content.h"
#include "pack/Recipe.h"

namespace vx {

class Typesetter;

inline constexpr PictureFormat kRiddlePictures{"RiddlesPics", {840, 560}, true};
inline constexpr PictureFormat kPhrasePictures{"PhrasePics", {840, 560}};
/// The game shows these 240 units high, whatever their width.
inline constexpr PictureFormat kEmojiPictures{"EmojiPics", {840, 250}};

struct PictureOrder {
  const PictureFormat* format = nullptr;
  std::string name;
  std::string recipe;
};

class PicturePacker {
 public:
  explicit PicturePacker(Content& content) : content_(content) {}

  /// Throws `Refusal` for a bad recipe, and when the name already stands for another one.
  void Add(const PictureOrder& order, const std::string& place);
  /// The icon on the emoji mode's button, for each language that has the mode.
  void AddEmojiIcons();
  PackedFiles Pack(const Typesetter& typesetter, const std::string& assetsFolder);

 private:
  struct Picture {
    std::string recipe;
    std::string place;
    Vec2 size;
    std::vector<Mark> marks;
  };

  Content& content_;
  std::map<std::string, Picture> pictures_;  // by path in the assets
};

}  // namespace vx
