// Switches a button between its normal and its grey look.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class ButtonColor : public Component {
 public:
  std::vector<Ref<Image>> btnImg;
  std::vector<Sprite> normalbtn;  ///< one for each image
  std::vector<Sprite> greybtn;
  Ref<Label> btnText;  ///< optional
  Ref<Object> mask;    ///< optional: a grey cover, used instead of the sprites and colours
  // The colours of the text's outline.
  Color normal;
  Color grey = kBlack.WithAlpha(0.55f);

  void SetNormal() { SetLook(false); }
  void SetGrey() { SetLook(true); }

 private:
  void SetLook(bool isGrey);
};

}  // namespace vx
