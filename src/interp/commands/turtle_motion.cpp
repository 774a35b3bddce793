// Turtle motion and boundary: moves along the heading under the fence, turns, the scale between
// turtle steps and twips, and the switch between the free window and the fence.
#include "commands/turtle_motion.h"

#include <cmath>

#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// A move of the command's value in steps, forward (direction 1) or backward (-1) along the heading.
void moveAlongHeading(CommandCall& call, double direction) {
    DrawingState& st = call.st;
    const double distance = direction * call.value * st.Resolution;
    double x = 0, y = 0;
    // A target beyond double precision is no place: the move fails and the turtle stays.
    if (!skipping([&] {
            x = checkedValue(st.TurtleX + distance * std::sin(st.TurtleHeading));
            y = checkedValue(st.TurtleY - distance * std::cos(st.TurtleHeading));
        }))
        return;
    const float width = call.wb.Picture1->width(), height = call.wb.Picture1->height();
    const bool allowed = st.BoundaryMode == kWindowMode || (st.BoundaryMode == kFenceMode && x >= 0 &&
                                                            x <= width && y >= 0 && singleAtMost(y, height));
    if (!allowed) {
        fenceRefusal(call.wb);
        return;
    }
    skipping([&] { drawTrack(call.wb, st.TurtleX, st.TurtleY, x, y); });
    st.TurtleX = x;
    st.TurtleY = y;
}

// The heading is never reduced to one turn; a turn that would leave double precision fails.
void turn(DrawingState& st, double degrees) {
    skipping([&] { st.TurtleHeading = checkedValue(st.TurtleHeading + degrees * kPi / 180); });
}

} // namespace

void forward(CommandCall& call) {
    evaluateArguments(call);
    if (isMissing(call.ArgumentsText)) {
        paramiterMissing(call, MsgButtons::AbortRetryIgnore);
        return;
    }
    moveAlongHeading(call, 1);
}

void back(CommandCall& call) {
    evaluateArguments(call);
    if (isMissing(call.ArgumentsText)) {
        paramiterMissing(call, MsgButtons::OK, MsgIcon::Information, "Plovix Message");
        return;
    }
    moveAlongHeading(call, -1);
}

void turnRight(CommandCall& call) {
    evaluateArguments(call);
    // The message does not stop the turn, which is then by 0.
    if (isMissing(call.ArgumentsText)) paramiterMissing(call, MsgButtons::OK);
    turn(call.st, call.value);
}

void turnLeft(CommandCall& call) {
    // Tested after substitution: a variable that substitutes to nothing counts as missing.
    if (requiredInput(call)) turn(call.st, -call.value);
}

void setResolution(CommandCall& call) {
    evaluateArguments(call);
    if (call.value == 0) call.value = 10;
    if (isMissing(call.ArgumentsText)) paramiterMissing(call, MsgButtons::OK);
    call.st.Resolution = call.value;
}

void fence(CommandCall& call) {
    DrawingState& st = call.st;
    const float width = call.wb.Picture1->width(), height = call.wb.Picture1->height();
    // The left edge is closed here while the top edge is open, unlike a move's test.
    if (st.TurtleX > width || st.TurtleX <= 0 || st.TurtleY > height || st.TurtleY < 0) {
        showMessage(call.wb,
                    "The Fence command can not be used while the Turtle is at outside of the Screen");
        return;
    }
    st.BoundaryMode = kFenceMode;
}

void windowMode(CommandCall& call) {
    call.st.BoundaryMode = kWindowMode;
}

} // namespace plovix
