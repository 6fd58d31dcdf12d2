// A row of key pictures that shows a count.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace vx {

class PicKeyItem : public Component {
 public:
  std::vector<Ref<Object>> key;

  void SetKeyCount(int count) {
    for (int i = 0; i < std::ssize(key); ++i) key[i]->SetActive(i < count);
  }
};

/// The one such row that the whole scene can reach.
class PicKeyManager : public PicKeyItem {
 public:
  static inline Ref<PicKeyManager> single;

  void SetKey(int keycount) { SetKeyCount(keycount); }

 private:
  void OnCreated() override { single = this; }
};

}  // namespace vx
