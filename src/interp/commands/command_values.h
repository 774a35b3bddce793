// Values that the commands share: the 16-colour table, the colour remainder and single-precision
// conversion.
#pragma once

#include "ui/toolkit/units.h"

namespace plovix {

// Colour n (0..15) of the classic 16-colour table; any other number fails the step.
ColorValue colorFromNumber(int number);

// The colour remainder of a colour command's value: the value made a 32-bit whole number (halves
// to even), then its remainder by 16 with the sign of the dividend, -15..15. Fails beyond 32 bits.
int colorRemainder(double value);

// A double in single precision, as the controls take their coordinates; a value that single
// precision cannot hold (beyond its range, infinite or not a number) fails the step.
float toSingle(double value);

} // namespace plovix
