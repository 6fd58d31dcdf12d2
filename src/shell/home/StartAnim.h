// The home scene's intro: the ribbon unrolls, the title's letters drop in, and the buttons grow in one after another.
// Each theme adds its own decorations.
#pragma once

#include <vector>

#include "engine/motion/Particles.h"
#include "engine/ui/Image.h"

namespace vx {

class StartAnim : public Component {
 public:
  Ref<Image> ribbon;
  Ref<Object> ribbonText;
  std::vector<Ref<Object>> alpImg;        ///< the title's letters
  std::vector<Ref<Particles>> particals;  ///< one for each letter, under the same parent
  std::vector<Ref<Object>> things;        ///< in the order in which they grow in

  /// Whether the intro has played and made its offer.
  bool IsOver() const { return over_; }

 protected:
  /// The wait before the ribbon unrolls.
  static constexpr float kOpeningTime = 0.4f;

  virtual void OnIntroBegins() = 0;
  virtual void OnLettersLanded() {}
  virtual void OnGrowIn() = 0;

 private:
  void OnStarted() override { StartRoutine(&StartAnim::Intro); }
  Routine Intro();
  void ClearScreen();
  Routine UnrollRibbon();
  Routine DropLetters();
  Routine GrowIn();

  std::vector<float> scale;  // of the things
  std::vector<Vec2> letterPlaces_;
  bool over_ = false;
};

}  // namespace vx
