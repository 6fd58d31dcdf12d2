// What differs between the two letter boards.
#pragma once

#include "riddle/board/BoardLayout.h"

namespace vx {

struct BoardStyle {
  std::vector<SlotPlace> (*placeSlots)(const WordLengths& words);
  float slotStagger;    ///< seconds between two slots popping in
  float keyStagger;     ///< and between two pairs of keys
  float firstKeyDelay;  ///< before the scene's first keyboard pops in
  bool mirrorsArabic;
  bool fillsHyphens;  ///< a '-' of the answer is given

  /// A position of the layout, in the reading direction of the current language.
  Vec2 Directed(Vec2 position) const;
};

/// Of the riddles, the emoji mode and the daily word game.
inline constexpr BoardStyle kRiddleBoard{RiddleSlotPlaces, 0.075f, 0.05f, 0.3f, true, true};
/// Of the picture and phrase modes.
inline constexpr BoardStyle kPictureBoard{PictureSlotPlaces, 0.06f, 0.075f, 0, false, false};

}  // namespace vx
