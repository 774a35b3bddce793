// Absolute positioning and position queries: XCOR, YCOR, GETXY, SETX, SETY, SETXY, the HOME
// commands and CS.
#pragma once

#include <cstdint>

#include "commands/command_call.h"

namespace plovix {

void showXcor(CommandCall& call);    // XCOR
void showYcor(CommandCall& call);    // YCOR
void showXY(CommandCall& call);      // GETXY
void setX(CommandCall& call);        // SETX
void setY(CommandCall& call);        // SETY
void setXY(CommandCall& call);       // SETXY
void home(CommandCall& call);        // HOME
void homeX(CommandCall& call);       // HOMEX
void homeY(CommandCall& call);       // HOMEY
void homeXY(CommandCall& call);      // HOMEXY
void clearScreen(CommandCall& call); // CS, CLEARSCREEN

// SETXY's row in twips for the value y of its second input: y made a 16-bit whole number, then
// scaled and made one again, then taken from half the window's height and made one a third time.
// A conversion that fails keeps what its value was: y counts as 0, the offset stays unscaled, the
// row is 0. offset receives the scaled whole y, from which the turtle's own row is computed.
std::int16_t setxyRow(double y, double resolution, float halfHeight, std::int16_t& offset);

} // namespace plovix
