// Stamps at the turtle: CLEAN, and circles, ovals and boxes centred on the turtle without moving
// it, in the canvas's colours or in a colour value given with the command.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void clean(CommandCall& call);        // CLEAN
void stampCircle(CommandCall& call);  // STAMPCIRCLE
void stampOval(CommandCall& call);    // STAMPOVAL
void stampRect(CommandCall& call);    // STAMPRECT
void stampOvalRGB(CommandCall& call); // STAMPOVALRGB
void stampRectRGB(CommandCall& call); // STAMPRECTRGB

} // namespace plovix
