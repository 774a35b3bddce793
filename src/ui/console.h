// The function keys that the console's controls, the program editor and the help viewer handle.
#pragma once

#include "ui/toolkit/keycodes.h"

namespace plovix::fkey {

inline constexpr int F1 = kKeyF1;
inline constexpr int F2 = kKeyF1 + 1;
inline constexpr int F3 = kKeyF1 + 2;
inline constexpr int F4 = kKeyF1 + 3;
inline constexpr int F9 = kKeyF1 + 8;
inline constexpr int F10 = kKeyF1 + 9;
inline constexpr int F11 = kKeyF1 + 10;

} // namespace plovix::fkey
