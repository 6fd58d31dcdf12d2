// Buys the question's tip, and is grey while the tip is shown.
#pragma once

#include "riddle/boosters/helpbtn.h"

namespace vx {

class tipbtn : public helpbtn {
 public:
  void Click() override;
  void reset() override;
};

}  // namespace vx
