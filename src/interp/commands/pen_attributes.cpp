// Pen state and drawing attributes: whether the pen draws, lifts or erases, and the canvas's
// drawing mode, line width, text size, fill colour and fill style. The canvas refuses values
// outside its ranges, which leaves the attribute as it was.
#include "commands/pen_attributes.h"

#include "commands/command_values.h"
#include "commands/status_caption.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

void penInPenColour(CommandCall& call) {
    call.st.PenState = kPenDown;
    skipping([&] { call.wb.canvas->setForeColor(colorFromNumber(call.st.PenColor)); });
}

} // namespace

void showPen(CommandCall& call) {
    const std::string_view text = penStateText(call.st.PenState);
    if (!text.empty()) showMessage(call.wb, std::string(text), MsgButtons::OK, MsgIcon::Information);
}

void penUp(CommandCall& call) {
    call.st.PenState = kPenUp;
}

void penDown(CommandCall& call) {
    penInPenColour(call);
}

void penErase(CommandCall& call) {
    call.st.PenState = kPenErase;
    Canvas& canvas = *call.wb.canvas;
    canvas.setForeColor(canvas.backColor());
}

void penReverse(CommandCall& call) {
    if (call.st.PenState == kPenUp)
        penInPenColour(call);
    else if (call.st.PenState == kPenDown)
        call.st.PenState = kPenUp;
}

void setDrawMode(CommandCall& call) {
    if (requiredInput(call)) skipping([&] { call.wb.canvas->setDrawMode(toWhole16(call.value)); });
}

void setLineWidth(CommandCall& call) {
    if (requiredInput(call)) skipping([&] { call.wb.canvas->setDrawWidth(toWhole16(call.value)); });
}

void setTextSize(CommandCall& call) {
    // A fraction of a point is passed on as it is.
    if (requiredInput(call)) skipping([&] { call.wb.canvas->setFontSize(toSingle(call.value)); });
}

void setFill(CommandCall& call) {
    evaluateArguments(call);
    skipping([&] { call.wb.canvas->setFillColor(colorFromNumber(colorRemainder(call.value))); });
}

void setFillStyle(CommandCall& call) {
    evaluateArguments(call);
    skipping([&] { call.wb.canvas->setFillStyle(remainderOf(toWhole32(call.value), 8)); });
}

} // namespace plovix
