// Marks the object of a result panel that holds its animated parts. It has no behaviour.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class AnimController : public Component {};

}  // namespace vx
