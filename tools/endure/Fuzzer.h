// Mutates saves, level files or the content server's answers. Each trial gives many mutants to the readers alone, and
// then plays every mode on the last ones.
#pragma once

#include <list>

#include "endure/PlayedFolder.h"

namespace vx {

class Fuzzer {
 public:
  Fuzzer();

  void Run(Trial& trial) const;

 private:
  std::list<PlayedFolder> played_;
};

}  // namespace vx
