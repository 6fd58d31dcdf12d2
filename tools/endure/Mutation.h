// Random changes to a file's bytes.
#pragma once

#include <string>

#include "endure/Trial.h"

namespace vx {

/// Flips, cuts or repeats bytes, which tries a parser.
std::string WithBytesMutated(std::string bytes, Trial& trial);
/// Changes about one in `oneIn` of the values of a JSON, XML or tab-separated text and keeps its syntax, which tries
/// what comes after the parser.
std::string WithValuesMutated(const std::string& text, int oneIn, Trial& trial);

}  // namespace vx
