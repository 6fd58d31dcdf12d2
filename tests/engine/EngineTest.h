// The engine tests' fixture: a stage, and probes to put on it.
#pragma once

#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "support/StageTest.h"

namespace vx {

class EngineTest : public StageTest {
 protected:
  ~EngineTest() override { stage.reset(); }  // its probes still write

  /// A started probe, with the diary emptied.
  Probe& AddProbe(const std::string& name, Object* parent = nullptr) {
    Probe& probe = (parent ? *parent : stage->root()).AddChild(name).Add<Probe>(diary);
    Step();
    diary.clear();
    return probe;
  }
  Diary TakeDiary() { return std::exchange(diary, {}); }

  Diary diary;
};

}  // namespace vx
