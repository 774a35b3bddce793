// The screen layouts. Each sets only the controls it names, in its own order (the focus can only
// go to a shown control), and skips a step that fails; which panels are visible is the only
// layout state there is.
#include "commands/layouts.h"

#include "expr/failure.h"
#include "expr/number_text.h"
#include "program/program_store.h"

namespace plovix {

namespace {

void show(Control& control, bool visible) {
    skipping([&] { control.setVisible(visible); });
}

void canvasHeight(Workbench& wb, float height) {
    skipping([&] { wb.Picture1->setHeight(height); });
}

// From the last command box up to the first, every empty one takes the focus in turn: the
// lowest-numbered empty box keeps it, and with none empty the focus stays where it was.
void focusEmptyCommandBox(Workbench& wb) {
    for (auto box = wb.Text1.rbegin(); box != wb.Text1.rend(); ++box)
        if (trimmed((*box)->text()).empty()) skipping([&] { (*box)->setFocus(); });
}

} // namespace

void fullScreen(CommandCall& call) {
    Workbench& wb = call.wb;
    show(*wb.Text2, false);
    canvasHeight(wb, wb.Form1->height());
    // The start-up picture takes the canvas's height, shown or not.
    skipping([&] { wb.Image1->setHeight(wb.Picture1->height()); });
    show(*wb.Picture3, false);
    show(*wb.List4, false);
}

void splitScreen(CommandCall& call) {
    Workbench& wb = call.wb;
    canvasHeight(wb, wb.Form1->height() - wb.Picture3->height());
    show(*wb.Picture3, true);
    focusEmptyCommandBox(wb);
    show(*wb.Text2, false);
    show(*wb.List4, false);
}

void editScreen(CommandCall& call) {
    Workbench& wb = call.wb;
    show(*wb.List4, false);
    show(*wb.Text2, true);
    skipping([&] { wb.Text2->setFocus(); });
    show(*wb.Picture3, false);
}

void textScreen(CommandCall& call) {
    Workbench& wb = call.wb;
    // The console panel is left as it is: after FS or EDIT it stays hidden.
    show(*wb.List4, true);
    show(*wb.Text2, false);
    canvasHeight(wb, wb.screenHeight - wb.Picture3->height());
    skipping([&] { DefinedStatement(wb.interp); });
}

} // namespace plovix
