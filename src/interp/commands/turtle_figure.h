// The turtle figure over the canvas: a triangle of three lines with a circular head ahead of it.
#pragma once

#include "commands/workbench.h"

namespace plovix {

// The value of pi that the figure, the caption and the commands use.
inline constexpr double kPi = 3.1415927;

// Places the figure at (X, Y) canvas twips, heading Dir radians (0 up, clockwise). Each control
// value is computed in double precision and set in single precision; a value that single
// precision cannot hold fails there, leaving the values set before it. Visibility is not touched.
void TurtlePos(Workbench& wb, double X, double Y, double Dir);

// ColorCode becomes ColorCode mod 16 (rounded first, halves to even; the sign kept), written
// back; then the figure takes that colour of the 16-colour table. A negative remainder is no
// colour: the figure keeps its colours and the step fails.
void TurtleColor(Workbench& wb, double& ColorCode);

// The figure in the colour red R, green G, blue B, each rounded to a 16-bit whole number first.
// A component outside 0..255 names no colour and fails.
void TurtleColorRGB(Workbench& wb, double R, double G, double B);

} // namespace plovix
