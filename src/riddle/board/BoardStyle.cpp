/*
 * Turns layout positions into board positions, flipping x only for styles that mirror.
 */
#include "riddle/board/BoardStyle.h"

#include "core/language/ArabicText.h"

namespace vx {

Vec2 BoardStyle::Directed(Vec2 position) const {
  return {mirrorsArabic ? ReadingDirection() * position.x : position.x, position.y};
}

}  // namespace vx
