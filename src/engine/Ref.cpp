/*
 * Turns the use of an empty handle into a std::logic_error that names the handle's type.
 */
#include "engine/Ref.h"

#include <stdexcept>

#include "engine/TypeName.h"

namespace vx {

void ThrowEmptyRef(const std::type_info& handle) { throw std::logic_error("Use of an empty " + NameOf(handle)); }

}  // namespace vx
