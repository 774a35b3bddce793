// Colour commands. Each step stands alone: a step that needs a colour for a negative remainder, a
// swatch that does not exist or a number out of range is skipped, and the next step still runs,
// so the palette's command label is written whatever the number.
#include "commands/colour_commands.h"

#include <string>

#include "commands/command_values.h"
#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// Both selection frames onto the swatch of the value, in four separate steps; without a swatch
// they stay where they were.
void moveFrames(CommandCall& call) {
    Workbench& wb = call.wb;
    const auto swatch = [&]() -> const Label& {
        return *wb.Label13[static_cast<std::size_t>(swatchIndex(call.value))];
    };
    for (Shape* frame : {wb.Shape5, wb.Shape7}) {
        skipping([&] { frame->setLeft(swatch().left()); });
        skipping([&] { frame->setTop(swatch().top()); });
    }
}

// The palette's command label: the command's own text and the value as evaluated, which "Apply"
// runs again.
void writeCommand(CommandCall& call, const std::string& word) {
    call.wb.Label15->setText(word + " " + paddedForm(call.value));
}

// The table colour of the value's remainder, for one control's text or background.
void colorConsole(CommandCall& call, void (Control::*setColor)(ColorValue)) {
    Workbench& wb = call.wb;
    for (Control* box : wb.Text1)
        skipping([&] { (box->*setColor)(colorFromNumber(colorRemainder(call.value))); });
    for (Control* box : {static_cast<Control*>(wb.Prompt), static_cast<Control*>(wb.List4)})
        skipping([&] { (box->*setColor)(colorFromNumber(colorRemainder(call.value))); });
}

} // namespace

int swatchIndex(double value) {
    const int index = toWhole16(value);
    if (index < 0 || index > 15) throw Failure("no swatch");
    return index;
}

void setPenColor(CommandCall& call) {
    if (!requiredInput(call)) return;
    DrawingState& st = call.st;
    Canvas& canvas = *call.wb.canvas;
    skipping([&] {
        const int remainder = colorRemainder(call.value);
        if (remainder < 0) throw Failure("no colour number");
        st.PenColor = static_cast<std::uint8_t>(remainder);
    });
    if (st.PenState == kPenDown || st.PenState == kPenUp)
        skipping([&] { canvas.setForeColor(colorFromNumber(st.PenColor)); });
    // Erasing paints in the background colour, which names a colour only after a SETBG.
    if (st.PenState == kPenErase) skipping([&] { canvas.setForeColor(colorFromNumber(st.BGColor)); });
    skipping([&] {
        double figureColor = call.value;
        TurtleColor(call.wb, figureColor);
    });
    moveFrames(call);
    writeCommand(call, "Setpc");
}

void setBackgroundColor(CommandCall& call) {
    if (!requiredInput(call)) return;
    DrawingState& st = call.st;
    Canvas& canvas = *call.wb.canvas;
    skipping([&] { st.BGColor = colorRemainder(call.value); });
    // A new background colour erases the drawing, also when it is the colour the canvas has.
    skipping([&] { canvas.setBackColor(colorFromNumber(colorRemainder(call.value))); });
    if (st.PenState == kPenDown) skipping([&] { canvas.setForeColor(colorFromNumber(st.PenColor)); });
    if (st.PenState == kPenErase)
        skipping([&] { canvas.setForeColor(colorFromNumber(colorRemainder(call.value))); });
    moveFrames(call);
    writeCommand(call, "Setbg");
}

void setTextColor(CommandCall& call) {
    if (!requiredInput(call)) return;
    colorConsole(call, &Control::setForeColor);
    moveFrames(call);
    writeCommand(call, "TEXTCOLOR");
}

void setTextBackgroundColor(CommandCall& call) {
    if (!requiredInput(call)) return;
    colorConsole(call, &Control::setBackColor);
    moveFrames(call);
    writeCommand(call, "TEXTBACKGROUND");
}

} // namespace plovix
