// Pen state and drawing attributes: PEN, PU, PD, PE, PX, DRAWMODE, LW, TEXTSIZE, FILL, FILLSTYLE.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void showPen(CommandCall& call);      // PEN
void penUp(CommandCall& call);        // PU, PENUP
void penDown(CommandCall& call);      // PD, PENDOWN
void penErase(CommandCall& call);     // PE, PENERASE
void penReverse(CommandCall& call);   // PX, PENREVERSE
void setDrawMode(CommandCall& call);  // DRAWMODE
void setLineWidth(CommandCall& call); // LW, LINEWIDTH
void setTextSize(CommandCall& call);  // TEXTSIZE
void setFill(CommandCall& call);      // FILL
void setFillStyle(CommandCall& call); // FILLSTYLE

} // namespace plovix
