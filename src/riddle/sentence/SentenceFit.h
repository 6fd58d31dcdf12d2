// Keeps the rows of the SentenceLayout on its object centred in the height they are given, and shrinks them when there
// are too many.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class SentenceFit : public Component {
 public:
  SentenceFit(float height, float fullScale) : height_(height), fullScale_(fullScale) {}

 private:
  void OnLateFrame() override;

  float height_;
  float fullScale_;
};

}  // namespace vx
