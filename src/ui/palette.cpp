// The colour palette (swatches composing a colour command, "Apply", dragging, minimise, restore and
// close) and the colour sliders that set the canvas's colours without any command.
#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"
#include "ui/form1.h"

namespace plovix {

namespace {

constexpr float kPaletteHeight = 3615; // its design height, which restore gives back

constexpr ColorValue kApplyHover = rgbValue(255, 0, 0);
constexpr ColorValue kApplyAtRest = rgbValue(255, 255, 255);

// The command that a press composes: the pen or background colour with no modifier key, the
// console's text colours with Shift alone; any other button or modifier names no command.
std::string commandWord(int button, int shift) {
    if (shift == 0 && button == kLeftButton) return "Setpc";
    if (shift == 0 && button == kRightButton) return "Setbg";
    if (shift == kShiftMask && button == kLeftButton) return "TEXTCOLOR";
    if (shift == kShiftMask && button == kRightButton) return "TEXTBACKGROUND";
    return "";
}

ColorValue sliderColor(const std::array<HScrollBar*, 3>& group) {
    return rgbValue(group[0]->value(), group[1]->value(), group[2]->value());
}

} // namespace

void Form1::markSwatch(int Index) {
    for (Label* swatch : wb_.Label13)
        swatch->setBorder(true);
    wb_.Label13[static_cast<std::size_t>(Index)]->setBorder(false);
}

void Form1::Label13_MouseDown(int Index, int Button, int Shift, float /*X*/, float /*Y*/) {
    const std::string word = commandWord(Button, Shift);
    const Label& swatch = *wb_.Label13[static_cast<std::size_t>(Index)];
    for (Shape* frame : {wb_.Shape5, wb_.Shape7}) {
        frame->setLeft(swatch.left());
        frame->setTop(swatch.top());
    }
    markSwatch(Index);
    // The press only composes the command; "Apply" runs it.
    wb_.Label15->setText(word + " " + std::to_string(Index));
}

void Form1::Label13_MouseMove(int Index, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
    markSwatch(Index);
}

void Form1::Label14_Click() {
    runCommand(trimmed(toCapitals(wb_.Label15->text())));
}

void Form1::Label14_MouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
    wb_.Label14->setBackColor(kApplyHover);
}

void Form1::Picture2_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y) {
    wb_.Label14->setBackColor(kApplyAtRest);
    // The last place over the panel before a press is where a drag grabs it.
    DragX = X;
    // A far move with a button held can lie beyond 16 bits; the grab point then keeps its y.
    skipping([&] { DragY = toWhole16(Y); });
}

void Form1::Picture1_DragDrop(Control& Source, float X, float Y) {
    // The grab point comes to lie under the mouse.
    Source.setLeft(X - DragX);
    Source.setTop(Y - static_cast<float>(DragY));
}

void Form1::Command3_Click(int /*Index*/) {
    wb_.Picture2->setVisible(false);
}

void Form1::Command4_Click() {
    // Only the title bar with its buttons stays, at the canvas's top-left corner.
    PictureBox& palette = *wb_.Picture2;
    palette.setHeight(wb_.Label16->height());
    palette.setTop(0);
    palette.setLeft(0);
}

void Form1::Command5_Click() {
    wb_.Picture2->setHeight(kPaletteHeight);
}

void Form1::HScroll1_Change(int /*Index*/) {
    // Repaints the canvas and erases its drawing, as SETBG does; `BGColor` keeps its number.
    const ColorValue color = sliderColor(wb_.HScroll1);
    wb_.Picture1->setBackColor(color);
    wb_.Label9->setBackColor(color);
}

void Form1::HScroll2_Change(int /*Index*/) {
    // What is drawn from now on, and the turtle figure; `PenColor` keeps its number.
    const auto& group = wb_.HScroll2;
    const ColorValue color = sliderColor(group);
    wb_.Picture1->setForeColor(color);
    TurtleColorRGB(wb_, group[0]->value(), group[1]->value(), group[2]->value());
    wb_.Label8->setBackColor(color);
}

} // namespace plovix
