// The three ways to call the advert kit on the Android UI thread. A call that fails there is logged and answers false.
// Calls may outlive their caller, so they capture by value.
#pragma once

#include <functional>

#include "engine/motion/Routine.h"

namespace vx::ui_thread {

/// An empty question stands for a call that cannot be made, and is answered with false at once.
using Question = std::function<bool()>;
using Answer = std::function<void(bool)>;

/// The caller goes on.
void Post(std::function<void()> call);
/// The caller waits for the answer.
bool Ask(Question question);
/// Looks for the answer once a frame. Without `answer` it only posts the question.
Routine Poll(Question question, Answer answer);

}  // namespace vx::ui_thread
