// The primitive command words in their fixed start-up order.
#pragma once

#include <array>
#include <string_view>

#include "interpreter.h"

namespace plovix {

// The 96 words that start-up puts into `CommandList` slots 1..96 (PENREVERSE stands twice).
extern const std::array<std::string_view, 96> kCommandWords;

} // namespace plovix
