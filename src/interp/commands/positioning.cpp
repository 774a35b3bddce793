// Absolute positioning and position queries. User x is measured from half the canvas's width by
// the queries and the SET commands and from half the window's width by HOME and CS (the same
// length); user y always from half the window's outer height, so the origin stays put when a
// layout changes the canvas's height.
#include "commands/positioning.h"

#include "commands/command_values.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// Half the window's outer width, in single precision: the same length as half the canvas's width.
float halfWindowWidth(const Workbench& wb) {
    return wb.Form1->width() / 2;
}

// The turtle's offset from the user origin in twips, y upward.
double offsetX(const CommandCall& call) {
    return call.st.TurtleX - halfCanvasWidth(call.wb);
}
double offsetY(const CommandCall& call) {
    return halfWindowHeight(call.wb) - call.st.TurtleY;
}

// XCOR and YCOR round the offset to whole twips before dividing, so the value may show decimals.
void showCoordinate(CommandCall& call, double offset) {
    const double value = checkedQuotient(roundToDecimals(offset, 0), call.st.Resolution);
    showMessage(call.wb, paddedForm(value));
}

// Moves in a straight line to (x, y), drawing the track unless the pen is up.
void moveTo(CommandCall& call, double x, double y) {
    skipping([&] { drawTrack(call.wb, call.st.TurtleX, call.st.TurtleY, x, y); });
    call.st.TurtleX = x;
    call.st.TurtleY = y;
}

// SETX and SETY: the substituted input must be there; the value is in twips afterwards.
bool requiredOffset(CommandCall& call) {
    if (!requiredInput(call)) return false;
    call.value *= call.st.Resolution;
    return true;
}

} // namespace

void showXcor(CommandCall& call) {
    showCoordinate(call, offsetX(call));
}

void showYcor(CommandCall& call) {
    showCoordinate(call, offsetY(call));
}

void showXY(CommandCall& call) {
    // Rounded after the division, unlike XCOR and YCOR.
    const double x = roundToDecimals(checkedQuotient(offsetX(call), call.st.Resolution), 0);
    const double y = roundToDecimals(checkedQuotient(offsetY(call), call.st.Resolution), 0);
    showMessage(call.wb, paddedForm(x) + "  " + paddedForm(y));
}

void setX(CommandCall& call) {
    if (!requiredOffset(call)) return;
    const double x = halfCanvasWidth(call.wb) + call.value;
    if (call.st.BoundaryMode == kFenceMode && !(x >= 0 && singleAtMost(x, call.wb.Picture1->width()))) {
        fenceRefusal(call.wb);
        return;
    }
    moveTo(call, x, call.st.TurtleY);
}

void setY(CommandCall& call) {
    if (!requiredOffset(call)) return;
    const double y = halfWindowHeight(call.wb) - call.value;
    if (call.st.BoundaryMode == kFenceMode && !(y >= 0 && singleAtMost(y, call.wb.Picture1->height()))) {
        fenceRefusal(call.wb);
        return;
    }
    moveTo(call, call.st.TurtleX, y);
}

std::int16_t setxyRow(double y, double resolution, float halfHeight, std::int16_t& offset) {
    offset = scaledWhole16(y, resolution);
    std::int16_t row = 0;
    skipping([&] { row = toWhole16(halfHeight - offset); });
    return row;
}

void setXY(CommandCall& call) {
    // No missing-input test: a missing word is empty text, which counts as 0.
    const double dx = evaluateWord(call, 1) * call.st.Resolution;
    const double yValue = evaluateWord(call, 2);
    const float halfHeight = halfWindowHeight(call.wb);
    std::int16_t offset = 0;
    const std::int16_t row = setxyRow(yValue, call.st.Resolution, halfHeight, offset);
    const double x = halfCanvasWidth(call.wb) + dx;
    // Both lower edges are closed here, unlike SETX and SETY.
    if (call.st.BoundaryMode == kFenceMode &&
        !(x > 0 && x <= call.wb.Picture1->width() && row > 0 && row <= call.wb.Picture1->height())) {
        fenceRefusal(call.wb);
        return;
    }
    skipping([&] { drawTrack(call.wb, call.st.TurtleX, call.st.TurtleY, x, row); });
    // The turtle's place in single precision, its row not cut to a whole number.
    skipping([&] { call.st.TurtleX = toSingle(x); });
    call.st.TurtleY = halfHeight - static_cast<float>(offset);
}

void home(CommandCall& call) {
    call.st.TurtleHeading = 0;
    homeXY(call);
}

void homeX(CommandCall& call) {
    moveTo(call, halfWindowWidth(call.wb), call.st.TurtleY);
}

void homeY(CommandCall& call) {
    moveTo(call, call.st.TurtleX, halfWindowHeight(call.wb));
}

void homeXY(CommandCall& call) {
    moveTo(call, halfWindowWidth(call.wb), halfWindowHeight(call.wb));
}

void clearScreen(CommandCall& call) {
    Workbench& wb = call.wb;
    wb.Image1->setVisible(false);
    for (Label* text : wb.Label20)
        text->setVisible(false);
    call.st.TurtleHeading = 0;
    call.st.TurtleX = halfWindowWidth(wb);
    call.st.TurtleY = halfWindowHeight(wb);
    wb.canvas->clear();
}

} // namespace plovix
