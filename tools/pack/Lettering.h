// Letters the pictures that show a word in the player's language.
#pragma once

#include <string>

#include "pack/Content.h"

namespace vx {

class Typesetter;
class UiTexts;

/// The rating banners, the ribbon titles and the next button's labels. One whose text is missing is refused.
PackedFiles LetterPictures(const std::string& language, const UiTexts& texts, const Typesetter& typesetter,
                           Content& content);

}  // namespace vx
