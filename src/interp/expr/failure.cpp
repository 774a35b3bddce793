// Failure's key function: one vtable and type_info for every library that throws or catches it.
#include "failure.h"

namespace plovix {

Failure::~Failure() = default;

} // namespace plovix
