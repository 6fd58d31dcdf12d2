/*
 * Scales and centres the rows anew in each late frame, from the first and last grid positions.
 */
#include "riddle/sentence/SentenceFit.h"

#include <algorithm>

#include "riddle/sentence/SentenceLayout.h"

namespace vx {

void SentenceFit::OnLateFrame() {
  const SentenceLayout& layout = *object().Get<SentenceLayout>();
  // Without boxes there is no first or last position to read.
  if (layout.count == 0) return;
  const float top = layout.gridPositions.front().y;
  const float bottom = layout.gridPositions.back().y;
  // Positions are box centres: rows at 100 and -100 with boxes 115 high need 315.
  const float scale = std::min(fullScale_, height_ / (top - bottom + layout.items.front()->height));
  object().SetScale(scale);
  object().position.y = -(top + bottom) / 2 * scale;
}

}  // namespace vx
