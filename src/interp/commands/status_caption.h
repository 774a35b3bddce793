// The status caption: the turtle's details in the window caption.
#pragma once

#include <string_view>

#include "commands/workbench.h"

namespace plovix {

// "Pen Down", "Pen Up" or "Pen Erase" for `PenState` 1, 2 or 3; empty for any other value.
std::string_view penStateText(int penState);

// The caption text for the drawing state and the window's outer size in twips: position in user
// units, heading in degrees, pen and background colour names and the pen state. Fails (leaving
// the caption to its caller) when `Resolution` is 0 or the heading in degrees is beyond 16 bits.
std::string statusCaption(const DrawingState& state, double windowWidth, double windowHeight);

// Writes the status caption into the main window's caption.
void TitleText(Workbench& wb);

} // namespace plovix
