// A component that writes down what happens to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace vx {

using Diary = std::vector<std::string>;

// A test keeps one Diary and hands it to its probes; since each note opens with the object's name,
// notes from several objects stay apart in one list, in the order they happened.
class Probe : public Component {
 public:
  explicit Probe(Diary& diary) : diary_(diary) {}

  void Note(const std::string& what) { diary_.push_back(object().name + " " + what); }

  /// Notes every frame, after doing `act`.
  Routine Loop(std::function<void()> act) {
    // The loop has no end of its own. It waits before acting, so nothing is noted in the frame
    // that starts it.
    while (true) {
      co_await NextFrame();
      act();
      Note("looped");
    }
  }

  // Holds an empty lambda, because calling a std::function with no target throws.
  std::function<void()> whenCreated = [] {};

 private:
  void OnCreated() override {
    Note("created");
    whenCreated();
  }
  void OnShown() override { Note("shown"); }
  void OnStarted() override { Note("started"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnPointerDown() override { Note("down"); }
  void OnPointerExit() override { Note("exit"); }
  void OnPointerClick() override { Note("click"); }

  // A reference, so the diary must outlive the probe, whose OnDestroyed still writes to it.
  Diary& diary_;
};

}  // namespace vx
