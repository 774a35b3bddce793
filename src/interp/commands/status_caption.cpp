// The status caption, written after every command line while the details mode is on.
#include "commands/status_caption.h"

#include <array>
#include <string_view>

#include "commands/turtle_figure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// The names of the 16-colour table by number, looked up for the pen and background fields of the
// caption.
constexpr std::array<std::string_view, 16> kColorNames = {
    "Black",     "Blue",       "Green",       "Sky Blue", "Red",       "Pink",       "Orange", "Light Gray",
    "Dark Gray", "Light Blue", "Light Green", "Cyan",     "Light Red", "Light Pink", "Yellow", "White",
};

// A number outside 0..15 has no name and leaves its caption field blank: a PenColor of 16 or -1
// shows "[Pen Color:]".
std::string_view colorName(long long number) {
    return number >= 0 && number <= 15 ? kColorNames[static_cast<std::size_t>(number)] : std::string_view();
}

} // namespace

std::string_view penStateText(int penState) {
    switch (penState) {
    case kPenDown:
        return "Pen Down";
    case kPenUp:
        return "Pen Up";
    case kPenErase:
        return "Pen Erase";
    default:
        return {};
    }
}

std::string statusCaption(const DrawingState& state, double windowWidth, double windowHeight) {
    const std::string_view background = colorName(state.BGColor);
    const std::string_view pen = colorName(state.PenColor);
    const std::string_view penState = penStateText(state.PenState);
    // The offset is rounded before the division, so a position may show decimals.
    const double xpos =
        checkedQuotient(roundToDecimals(state.TurtleX - windowWidth / 2, 0), state.Resolution);
    // Canvas rows grow downward, so the user y is half the height minus the turtle's row: height
    // 6000, TurtleY 2000, Resolution 10 gives (3000 - 2000) / 10 = 100.
    const double ypos =
        checkedQuotient(roundToDecimals(windowHeight / 2 - state.TurtleY, 0), state.Resolution);
    // The heading is not reduced to one turn, so it can read 720 after two full right turns.
    const std::int16_t direction = toWhole16(state.TurtleHeading * 180 / kPi);

    // The blanks are part of the labels: only RT-Direction and BG Color have a blank after their
    // colon.
    std::string caption = "Plovix        [Xpos:";
    caption += paddedForm(xpos);
    caption += "]  [Ypos:";
    caption += paddedForm(ypos);
    caption += "]  [RT-Direction: ";
    caption += paddedForm(direction);
    caption += "]  [Pen Color:";
    caption += pen;
    caption += "]  [BG Color: ";
    caption += background;
    caption += "]  [Pen State:";
    caption += penState;
    caption += "]";
    return caption;
}

// The window's outer size sets the origin here, not the canvas's size, so the shown position can
// differ from the user units WRITERGB uses.
void TitleText(Workbench& wb) {
    wb.Form1->setCaption(statusCaption(wb.state, wb.Form1->width(), wb.Form1->height()));
}

} // namespace plovix
