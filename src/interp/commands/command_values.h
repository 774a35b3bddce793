// Values that the commands share: the 16-colour table and single-precision conversion.
#pragma once

#include "ui/toolkit/units.h"

namespace plovix {

// Colour n (0..15) of the classic 16-colour table; any other number fails the step.
ColorValue colorFromNumber(int number);

// A double in single precision, as the controls take their coordinates; a value that single
// precision cannot hold (beyond its range, infinite or not a number) fails the step.
float toSingle(double value);

} // namespace plovix
