// The harness's text protocol: one JSON array in, one JSON object out.
#pragma once

#include <string>

#include "drive/Harness.h"

namespace vx {

/// Carries out one line. Whatever is wrong with it comes back as {"error": ...}.
std::string Drive(Harness& harness, const std::string& line);

}  // namespace vx
