// One level of the level list: its number with its riddle and rating, or a lock.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class LevelButton : public Component {
 public:
  Ref<Label> leveltxt;
  Ref<Label> riddletxt;
  Ref<Image> state;
  Sprite lockSprite, likeSprite, dislikeSprite;
  Ref<Object> updateTag;
  Ref<Image> face;
  Sprite openFace, lockedFace;
  Ref<Image> badge;  ///< behind the number
  Sprite passedBadge, newestBadge, lockedBadge;

  int level = 1;
  bool active = false;  ///< the language has such a level
  bool locked = true;
  bool freezed = false;

  void InitSelf(int l, int levelcount);
  void SetLock(bool isLocked);
  void SetActive(bool exists) { active = exists; }
  void OnClick();
  /// Moves a rating from before ratings had a language to its English key.
  void test() const;

 private:
  /// Empty for none.
  Sprite StateSprite() const;
};

}  // namespace vx
