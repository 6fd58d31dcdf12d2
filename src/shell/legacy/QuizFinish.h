// A popup that says all riddles are solved. It brings its own dimming, and opens by being shown.
#pragma once

#include "engine/ui/Image.h"

namespace vx {

class QuizFinish : public Component {
 public:
  static inline Ref<QuizFinish> _instance;

  Ref<Object> panel;
  Ref<Image> zheim;  ///< from the pinyin for "mask": the dimming

  void Open() {}
  void Close();

 private:
  void OnCreated() override { _instance = this; }
  void OnShown() override;

  Tween scaling_;
};

}  // namespace vx
