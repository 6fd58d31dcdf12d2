// The view in which a finished level is liked or disliked, once for each language.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class BoxAnim;

class LevelRateTest : public Component {
 public:
  // The stored ratings.
  static constexpr int kDisliked = 0;
  static constexpr int kLiked = 1;

  /// One of the two buttons.
  struct Thumb {
    Ref<Image> image;
    Sprite offered;
    Sprite given;
    float x = 0;  ///< its place while both are offered
  };

  Ref<Object> panel;  ///< the frame of the level-complete panel
  Ref<BoxAnim> chest;
  float small_x = 878;
  float small_y = 842;
  float smallChestY = 238;
  Ref<Label> text;
  Thumb likeimg;
  Thumb dislikeimg;

  /// A level that an update has changed counts as unrated.
  static bool IsRated(int level);

  /// Makes the panel compact. The view stays hidden until it is prepared.
  void Show();
  /// Prepares and shows the view, unless ratings are switched off.
  void Init(int ratedLevel, const std::string& language);

  // These store a rating...
  void like() { Rate(kLiked); }
  void dislike() { Rate(kDisliked); }
  // ...and these leave only its button.
  void Like() { Choose(likeimg, dislikeimg); }
  void Dislike() { Choose(dislikeimg, likeimg); }

 private:
  void Rate(int rating);
  void Choose(const Thumb& chosen, const Thumb& other);

  int level = 0;
  std::string lang;
};

}  // namespace vx
