// Figures at user points: POINT, DOT, CIRCLE, LINE, LINERGB, ELLIPSE and ELLIPSERGB, and the
// rotated ellipse of 50 segments that draws the two ellipse commands.
#pragma once

#include <vector>

#include "commands/command_call.h"

namespace plovix {

void drawPoint(CommandCall& call);      // POINT
void drawDot(CommandCall& call);        // DOT
void drawCircle(CommandCall& call);     // CIRCLE
void drawLine(CommandCall& call);       // LINE
void drawLineRGB(CommandCall& call);    // LINERGB
void drawEllipse(CommandCall& call);    // ELLIPSE
void drawEllipseRGB(CommandCall& call); // ELLIPSERGB

struct EllipsePoint {
    float x, y;
};

// The outline of an ellipse about (cx, cy) canvas twips with semi-axes a and b, the first turned
// by angle degrees counter-clockwise as seen on the screen: its first point, then the end of each
// segment. Computed in single precision throughout, which gives exactly 50 segments, the last
// ending on the first point.
std::vector<EllipsePoint> ellipsePoints(float cx, float cy, float a, float b, float angle);

// Draws that outline from the canvas's current position, which starts at the first point and ends
// at the last, in the canvas's pen. A segment that fails ends it; those drawn before it stay.
void RotatedEllipse(Canvas& canvas, float cx, float cy, float a, float b, float angle);

} // namespace plovix
