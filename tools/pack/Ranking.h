// Packs the made-up players of the ranking.
#pragma once

#include "pack/Content.h"

namespace vx {

class PicturePacker;

/// Orders the flags from `pictures`, and returns the list of names.
PackedFiles PackRanking(Content& content, PicturePacker& pictures);

}  // namespace vx
