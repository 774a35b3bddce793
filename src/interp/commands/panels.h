// The panel commands: SHOW and HIDE, DRAW, HT and ST, and CT.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void showPanel(CommandCall& call);   // SHOW DIA, PAL, GRID, TIME, DETAILS, PROCEDURE, OPEN, SAVEAS ...
void hidePanels(CommandCall& call);  // HIDE
void hidePicture(CommandCall& call); // DRAW
void hideTurtle(CommandCall& call);  // HT, HIDETURTLE
void showTurtle(CommandCall& call);  // ST, SHOWTURTLE
void clearText(CommandCall& call);   // CT

} // namespace plovix
