/*
 * Moves the live mode on once it is decided, and swaps the button's two looks.
 */
#include "riddle/level/nextbtn.h"

#include "shell/LiveMode.h"

namespace vx {

void nextbtn::OnClick() {
  if (LiveMode::current->IsDecided()) LiveMode::current->NextLevel();
}

void nextbtn::ShowRed(bool red) {
  BtnNext_Red->SetActive(red);
  BtnNext_Green->SetActive(!red);
}

}  // namespace vx
