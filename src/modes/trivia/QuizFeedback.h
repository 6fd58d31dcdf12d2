// Shows how a run of questions is going: a lamp for each question, and a cheer or a shudder for each answer.
#pragma once

#include <vector>

#include "engine/motion/Animation.h"
#include "engine/motion/Particles.h"
#include "engine/ui/Image.h"

namespace vx {

class QuizFeedback : public Component {
 public:
  enum Lamp { Coming, Asked, Right, Wrong, Earlier, kLamps };

  Ref<Object> track;              ///< the lamps share its width
  std::vector<Ref<Image>> lamps;  ///< enough for the longest run
  Sprite lampSprites[kLamps];
  Ref<Image> mascot;
  Sprite thinking, cheering, sad;
  Ref<Particles> stars;    ///< burst from a right answer
  Ref<Animation> shudder;  ///< at a wrong one
  Ref<Image> flash;        ///< a light behind the options
  Color rightFlash, wrongFlash;

  /// Questions count from 1.
  void ShowQuestion(int number, int count);
  void ShowRight(const Object& option);
  void ShowWrong();

 private:
  void ShowVerdict(Lamp lamp, const Sprite& mood, Color color);

  Ref<Image> asked_;
};

}  // namespace vx
