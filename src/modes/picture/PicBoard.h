// The letter board of the picture and phrase modes: the shared one, in the style `kPictureBoard`.
#pragma once

#include "riddle/board/KeyParent.h"
#include "riddle/board/ValueParent.h"

namespace vx {

class PicKeybtn : public Keybtn {};

class PicValuebtn : public Valuebtn {};

class PicKeyParent : public KeyParent {
 public:
  PicKeyParent() : KeyParent(kPictureBoard) {}
};

class PicValueParent : public ValueParent {
 public:
  PicValueParent() : ValueParent(kPictureBoard) {}
};

}  // namespace vx
