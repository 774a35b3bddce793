// Start-up: the window's load event, the start values of the shared state (`DefaultValue`) and the
// first layout over the whole screen (`InitialGraphicsScreen`).
#include <algorithm>

#include "commands/command_values.h"
#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "program/command_list.h"
#include "ui/form1.h"

namespace plovix {

void Form1::Form_Load() {
    DefaultValue();
    InitialGraphicsScreen();
    state_.TurtleHeading = 0;
    state_.TurtleX = wb_.screenWidth / 2;
    state_.TurtleY = wb_.screenHeight / 2;
    skipping([&] { TurtlePos(wb_, state_.TurtleX, state_.TurtleY, state_.TurtleHeading); });
}

// The steps that size and place controls from the screen's size are skipped when they fail (a
// screen too small for the design sizes asks for negative widths or heights), so that the window
// starts on any screen with every control placed.
void Form1::DefaultValue() {
    Workbench& w = wb_;
    const float SW = w.screenWidth, SH = w.screenHeight;
    PictureBox& canvas = *w.Picture1;

    // D1 to D3: the program's folder, the stores' positions, the pen.
    state_.AppPath = std::string(appPath_);
    interp_.NoOfLines = 0;
    interp_.ControlString = std::string(".");
    state_.PenState = kPenDown;
    state_.DetailsOn = false;
    // D4, D5: a black window; the canvas over the screen above the console panel's design height.
    w.Form1->setBackColor(rgbValue(0, 0, 0));
    w.Form1->setForeColor(rgbValue(255, 255, 255));
    canvas.setLeft(0);
    skipping([&] { canvas.setWidth(SW); });
    canvas.setTop(0);
    skipping([&] { canvas.setHeight(SH - w.Picture3->height()); });
    // D6, D7: the resolution box's change handler sets `Resolution` again.
    state_.Resolution = 50;
    w.Text3->setText("50");
    state_.BoundaryMode = kWindowMode;
    // D8 to D12: the palette and the sliders' swatches.
    w.Label15->setBorder(false);
    for (int i = 0; i < 16; ++i)
        w.Label13[static_cast<std::size_t>(i)]->setBackColor(colorFromNumber(i));
    for (Shape* frame : {w.Shape5, w.Shape7}) {
        frame->setWidth(w.Label13[0]->width());
        frame->setHeight(w.Label13[0]->height());
    }
    w.Picture2->setVisible(false);
    w.Label8->setBackColor(rgbValue(255, 255, 255));
    w.Label9->setBackColor(rgbValue(0, 0, 0));
    // D13: the line width box's change handler sets the draw width to 1 (D15 makes it 4).
    w.Text4->setText("1");
    // D14: the Diagnosis panel centred, four command-box heights above the middle.
    Frame& panel = *w.Frame1;
    skipping([&] { panel.setLeft(SW / 2 - panel.width() / 2); });
    skipping([&] { panel.setTop(SH / 2 - panel.height() / 2 - 4 * w.Text1[0]->height()); });
    // D15, D16: the start-up picture centred, then made to fill the canvas.
    canvas.canvas().setDrawWidth(4);
    Image& picture = *w.Image1;
    skipping([&] { picture.setLeft((SW - picture.width()) / 2); });
    skipping([&] { picture.setTop((SH - picture.height() - w.Picture3->height()) / 2); });
    picture.setLeft(0);
    skipping([&] { picture.setWidth(canvas.width()); });
    picture.setTop(0);
    skipping([&] { picture.setHeight(canvas.height()); });
    // D17: the canvas draws in white, with 12-point text.
    canvas.setForeColor(colorFromNumber(8));
    canvas.canvas().setFontSize(12);
    canvas.setForeColor(colorFromNumber(15));
    // D18: the editor, hidden, over the window but for the frame's allowance.
    TextBox& editor = *w.Text2;
    editor.setFontSize(14);
    editor.setVisible(false);
    editor.setBackColor(colorFromNumber(9));
    editor.setForeColor(colorFromNumber(15));
    editor.setLeft(0);
    skipping([&] { editor.setWidth(SW); });
    editor.setTop(0);
    allowanceUsed_ = frameAllowance();
    skipping([&] { editor.setHeight(SH - allowanceUsed_); });
    // D19 to D21: the axes, hidden, crossing at the centre of the screen.
    w.Line5->setVisible(false);
    w.Line6->setVisible(false);
    skipping([&] { w.Line5->setPoints(canvas.width() / 2, 0, canvas.width() / 2, canvas.height()); });
    skipping([&] { w.Line6->setPoints(0, SH / 2, canvas.width(), SH / 2); });
    // D22, D23: `BGColor` takes the canvas's own colour value, not a colour number.
    state_.PenColor = 15;
    state_.BGColor = canvas.backColor();
    // D24
    panel.setVisible(false);
    // D25 to D27: the help viewer beside its topic list, and the history list, all hidden.
    RichTextBox& viewer = *w.RichTextBox1;
    skipping([&] { viewer.setLeft(w.File1->width()); });
    viewer.setTop(0);
    skipping([&] { viewer.setWidth(canvas.width() - w.File1->width()); });
    skipping([&] { viewer.setHeight(canvas.height()); });
    viewer.setVisible(false);
    FileListBox& topics = *w.File1;
    topics.setLeft(0);
    topics.setTop(0);
    skipping([&] { topics.setHeight(viewer.height() + 150); });
    topics.setVisible(false);
    ListBox& history = *w.List4;
    history.setVisible(false);
    history.setTop(0);
    history.setLeft(0);
    skipping([&] { history.setWidth(canvas.width()); });
    skipping([&] { history.setHeight(canvas.height() + 200); });
    // D28
    int counter = 1;
    for (std::string_view word : kCommandWords)
        interp_.CommandList[counter++] = std::string(word);
}

void Form1::InitialGraphicsScreen() {
    Workbench& w = wb_;
    Window& form = *w.Form1;
    PictureBox& panel = *w.Picture3;
    // G1: the window over the screen.
    form.setLeft(0);
    form.setTop(0);
    skipping([&] { form.setWidth(w.screenWidth); });
    skipping([&] { form.setHeight(w.screenHeight); });
    // G2: the console panel at the bottom of the window, above the frame's allowance.
    panel.setLeft(0);
    skipping([&] { panel.setWidth(form.width()); });
    skipping([&] { panel.setTop(form.height() - panel.height() - frameAllowance()); });
    // G3, G4: the command boxes as wide as the panel, blue growing lighter downwards.
    for (int i = 0; i < 5; ++i) {
        TextBox& box = *w.Text1[static_cast<std::size_t>(i)];
        skipping([&] { box.setWidth(panel.width()); });
        skipping([&] { box.setBackColor(rgbValue(0, 0, std::min(200 + 15 * i, 255))); });
        skipping([&] { box.setForeColor(rgbValue(255, 0, 0)); });
    }
    skipping([&] { w.Prompt->setBackColor(rgbValue(0, 0, 200)); });
    // The start-up texts as a control array: a reference outside 0..3 fails.
    auto label20 = [&](int i) -> Label& {
        if (i < 0 || i > 3) throw Failure("no such start-up text");
        return *w.Label20[static_cast<std::size_t>(i)];
    };
    // G5, G6: the start-up texts in one column at the top-left corner; for the first the text
    // before it fails and it keeps top 0.
    skipping([&] { label20(0).setTop(0); });
    for (int i = 0; i < 4; ++i) {
        skipping([&] { label20(i).setLeft(0); });
        skipping([&] { label20(i).setTop(label20(i - 1).top() + label20(i - 1).height()); });
        skipping([&] { label20(i).setTransparent(true); });
    }
}

float Form1::frameAllowance() const {
    const Window& form = *wb_.Form1;
    return form.height() - form.clientHeight();
}

void Form1::fitToFrame() {
    const float allowance = frameAllowance();
    if (allowance == allowanceUsed_) return;
    allowanceUsed_ = allowance;
    PictureBox& panel = *wb_.Picture3;
    skipping([&] { panel.setTop(wb_.Form1->height() - panel.height() - allowance); });
    skipping([&] { wb_.Text2->setHeight(wb_.screenHeight - allowance); });
}

} // namespace plovix
