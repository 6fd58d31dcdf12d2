// For a home scene that holds an old and a new calendar button: keeps only the new one.
#pragma once

#include "modes/daily/entry/ChallengeBtn.h"

namespace vx {

class challengebtnSetting : public Component {
 public:
  Ref<ChallengeBtn> oldone;
  Ref<ChallengeBtn> newone;

 private:
  void OnStarted() override {
    newone->Init();
    oldone->object().SetActive(false);
  }
};

}  // namespace vx
