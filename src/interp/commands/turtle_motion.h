// Turtle motion and boundary: FD, BK, RT, LT, RESOLUTION, FENCE and WINDOW.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void forward(CommandCall& call);       // FD, FORWARD
void back(CommandCall& call);          // BK, BACK
void turnRight(CommandCall& call);     // RT, RIGHT
void turnLeft(CommandCall& call);      // LT, LEFT
void setResolution(CommandCall& call); // RESOLUTION
void fence(CommandCall& call);         // FENCE
void windowMode(CommandCall& call);    // WINDOW

} // namespace plovix
