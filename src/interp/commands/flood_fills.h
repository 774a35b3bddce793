// Flood fills: FLOODFILL and FLOODFILLRGB paint the connected area of one colour in which the
// turtle stands; `FillBack` recolours the old background colour on a coarse grid.
#pragma once

#include <cstdint>

#include "commands/command_call.h"

namespace plovix {

void fillArea(CommandCall& call);    // FLOODFILL
void fillAreaRGB(CommandCall& call); // FLOODFILLRGB

// Fills the area of the start pixel's colour at pixel (X, Y) with colour number Color of the
// 16-colour table (or with the fill colour in force, for a number outside 0..15) / with the colour
// value RGBCOlor (or the fill colour in force, when the canvas refuses it). Each step is skipped on
// its own when it fails, so the canvas always ends in twips with a transparent fill style and the
// flood colour as its fill colour.
void FloodFill(Canvas& canvas, std::int16_t X, std::int16_t Y, std::int32_t Color);
void FloodFillRGB(Canvas& canvas, std::int16_t X, std::int16_t Y, std::int32_t RGBCOlor);

// Recolours the points of a 50-twip grid that have the table colour of `BGColor` to the table
// colour of NewBGColor, then makes NewBGColor the `BGColor`. A failure (a `BGColor` that names no
// colour) ends it and passes to the caller. No command calls it; it is kept as a routine of
// its own, ready for a caller.
void FillBack(Workbench& wb, std::int32_t NewBGColor);

} // namespace plovix
