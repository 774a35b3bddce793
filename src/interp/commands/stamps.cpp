// Stamps at the turtle. Sizes are turtle steps scaled by `Resolution`; no stamp looks at the pen
// state. The figures take the canvas's outline and fill attributes; the RGB forms lend the canvas
// their colour for the one figure and put its colours back afterwards, whatever happened.
#include "commands/stamps.h"

#include <cmath>

#include "commands/command_values.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// Width and height in twips from words 1 and 2. An oval of a negative size is drawn at its
// absolute size, as a box of a negative size is.
struct StampSize {
    double W = 0, H = 0;
};

StampSize stampSize(CommandCall& call) {
    StampSize size;
    size.W = std::fabs(evaluateWord(call, 1) * call.st.Resolution);
    size.H = std::fabs(evaluateWord(call, 2) * call.st.Resolution);
    return size;
}

// The oval through the circle primitive: the radius is half the width, or half the height when
// that is larger (an aspect above 1 makes the radius the vertical semi-axis). A zero size draws
// nothing.
void drawOval(CommandCall& call, StampSize size) {
    double aspect = 0;
    skipping([&] { aspect = checkedQuotient(size.H, size.W); });
    if (size.H > size.W) skipping([&] { size.W = checkedQuotient(size.W, checkedQuotient(size.W, size.H)); });
    if (size.H == 0 || size.W == 0) return;
    const DrawingState& st = call.st;
    call.wb.canvas->circle(toSingle(st.TurtleX), toSingle(st.TurtleY), toSingle(size.W / 2),
                           toSingle(aspect));
}

void drawRect(CommandCall& call, StampSize size) {
    const DrawingState& st = call.st;
    call.wb.canvas->box(toSingle(st.TurtleX - size.W / 2), toSingle(st.TurtleY - size.H / 2),
                        toSingle(st.TurtleX + size.W / 2), toSingle(st.TurtleY + size.H / 2));
}

// Draws with the canvas's outline and fill colours set to the colour value (each setting skipped
// when the canvas refuses it), then puts both colours back.
template <typename Color, typename Draw> void inColor(CommandCall& call, Color color, Draw draw) {
    Canvas& canvas = *call.wb.canvas;
    const ColorValue fore = canvas.foreColor(), fill = canvas.fillColor();
    skipping([&] { canvas.setForeColor(color()); });
    skipping([&] { canvas.setFillColor(color()); });
    skipping(draw);
    canvas.setForeColor(fore);
    canvas.setFillColor(fill);
}

} // namespace

void clean(CommandCall& call) {
    call.wb.canvas->clear();
}

void stampCircle(CommandCall& call) {
    if (!requiredInput(call)) return;
    const DrawingState& st = call.st;
    call.wb.canvas->circle(toSingle(st.TurtleX), toSingle(st.TurtleY), toSingle(call.value * st.Resolution));
}

void stampOval(CommandCall& call) {
    drawOval(call, stampSize(call));
}

void stampRect(CommandCall& call) {
    drawRect(call, stampSize(call));
}

void stampOvalRGB(CommandCall& call) {
    const StampSize size = stampSize(call);
    const double c = evaluateWord(call, 3);
    // The value is converted at each of the two settings, so one beyond 32 bits fails both.
    inColor(
        call, [c] { return toWhole32(c); }, [&] { drawOval(call, size); });
}

void stampRectRGB(CommandCall& call) {
    const StampSize size = stampSize(call);
    // Converted once, before the colours are remembered: a value beyond 32 bits counts as black.
    ColorValue c = 0;
    skipping([&] { c = toWhole32(evaluateWord(call, 3)); });
    inColor(
        call, [c] { return c; }, [&] { drawRect(call, size); });
}

} // namespace plovix
