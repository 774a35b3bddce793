// Colour commands: SETPC, SETBG, TEXTCOLOR and TEXTBACKGROUND colour the pen, the canvas and the
// console by colour number, move the palette's selection frames and write the palette's command.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void setPenColor(CommandCall& call);            // SETPC
void setBackgroundColor(CommandCall& call);     // SETBG
void setTextColor(CommandCall& call);           // TEXTCOLOR
void setTextBackgroundColor(CommandCall& call); // TEXTBACKGROUND

// The palette swatch of a colour command's value: the value made a 16-bit whole number (halves to
// even). Fails when no swatch has that number (only 0..15 have one).
int swatchIndex(double value);

} // namespace plovix
