// What the commands act on: the shared state and typed access to every control of the main window.
#pragma once

#include <array>

#include "commands/drawing_state.h"
#include "program/interpreter.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/painted.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/rich_text.h"
#include "ui/toolkit/timer.h"
#include "ui/toolkit/window.h"

namespace plovix {

// Filled by the main window when it builds its control tree; the commands never see the window
// class itself. Members keep the controls' design names; arrays are indexed as the controls are.
struct Workbench {
    Workbench(Interpreter& interpreter, DrawingState& drawingState, Dialogs& dialogBoxes)
        : interp(interpreter), state(drawingState), dialogs(dialogBoxes) {}

    Interpreter& interp;
    DrawingState& state;
    Dialogs& dialogs;

    // The size of the screen in twips, which the window covers.
    float screenWidth = 0;
    float screenHeight = 0;

    Window* Form1 = nullptr;
    CommonDialog* CommonDialog1 = nullptr;
    Timer* Timer2 = nullptr; // focus timer
    Timer* Timer3 = nullptr; // slide show
    Timer* Timer4 = nullptr; // clock

    // Console panel.
    PictureBox* Picture3 = nullptr;
    std::array<TextBox*, 5> Text1{};
    TextBox* Prompt = nullptr;

    // Program editor.
    TextBox* Text2 = nullptr;

    // Canvas and what lies on it.
    PictureBox* Picture1 = nullptr;
    Canvas* canvas = nullptr; // Picture1's drawing surface
    ListBox* List4 = nullptr;
    FileListBox* File1 = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    std::array<Label*, 4> Label20{}; // start-up texts
    Line* Line5 = nullptr;           // vertical axis
    Line* Line6 = nullptr;           // horizontal axis
    Image* Image1 = nullptr;         // start-up picture
    Line* Line1 = nullptr;           // turtle figure: base
    Line* Line2 = nullptr;           // turtle figure: sides
    Line* Line3 = nullptr;
    Shape* Shape2 = nullptr; // turtle figure: head

    // Diagnosis panel.
    Frame* Frame1 = nullptr;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    ListBox* List3 = nullptr;
    Label* Label17 = nullptr;
    Label* Label18 = nullptr;
    Label* Label19 = nullptr;
    TextBox* Text3 = nullptr; // resolution box
    TextBox* Text4 = nullptr; // line width box
    Button* Command1 = nullptr;
    Button* Command2 = nullptr;
    CheckBox* Check1 = nullptr;
    std::array<HScrollBar*, 3> HScroll1{}; // back colour red, green, blue
    std::array<HScrollBar*, 3> HScroll2{}; // pen colour red, green, blue
    Label* Label8 = nullptr;               // pen colour swatch
    Label* Label9 = nullptr;               // back colour swatch
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label10 = nullptr;
    Label* Label11 = nullptr;
    Label* Label12 = nullptr;
    Shape* Shape3 = nullptr;
    Shape* Shape4 = nullptr;

    // Colour palette.
    PictureBox* Picture2 = nullptr;
    std::array<Label*, 16> Label13{}; // swatches
    Label* Label14 = nullptr;         // "Apply"
    Label* Label15 = nullptr;         // the composed command
    Label* Label16 = nullptr;         // title bar
    Button* Command3 = nullptr;       // Command3(1), close; the array has only index 1
    Button* Command4 = nullptr;       // minimise
    Button* Command5 = nullptr;       // restore
    Shape* Shape5 = nullptr;          // selection frames
    Shape* Shape6 = nullptr;
    Shape* Shape7 = nullptr;
};

} // namespace plovix
