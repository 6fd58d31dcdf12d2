// The words and lettered pictures that tell a grade.
#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "riddle/level/Grade.h"

namespace vx {

// In the player's language.
std::string TextOf(Grade grade);
Sprite TitlePictureOf(Grade grade);

Sprite BannerPictureOf(Grade grade, const std::string& language);

}  // namespace vx
