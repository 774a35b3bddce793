// A small workbench for command tests: a window with a canvas and the turtle figure on it, the
// shared state, and scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include "commands/workbench.h"
#include "fake_host.h"

namespace plovix::test {

// The window interface over the fixture's own drawing state and window, as the main window's is:
// XCOR and YCOR inside expressions read what the commands change.
class WorkbenchHost : public FakeHost {
public:
    const DrawingState* state = nullptr;
    const Window* window = nullptr;

    double turtleX() const override { return state->TurtleX; }
    double turtleY() const override { return state->TurtleY; }
    double resolution() const override { return state->Resolution; }
    double windowWidth() const override { return window->width(); }
    double windowHeight() const override { return window->height(); }
};

class WorkbenchTest : public testing::Test {
protected:
    WorkbenchTest() {
        host.state = &state;
        host.window = &window;
        window.move(0, 0, 15360, 11520);
        wb.Form1 = &window;
        wb.Picture1 = &canvas;
        wb.canvas = &canvas.canvas();
        canvas.move(0, 0, 15360, 9585);
        wb.Shape2 = &head;
        wb.Line1 = &line1;
        wb.Line2 = &line2;
        wb.Line3 = &line3;
        wb.screenWidth = 15360;
        wb.screenHeight = 11520;
        state.TurtleX = 7680;
        state.TurtleY = 5760;
    }

    WorkbenchHost host;
    Interpreter interp{host};
    DrawingState state;
    ScriptedDialogs dialogs;
    Workbench wb{interp, state, dialogs};
    Window window;
    PictureBox canvas{window, "Picture1"};
    Shape head{canvas, "Shape2", Shape::Kind::Circle};
    Line line1{canvas, "Line1"};
    Line line2{canvas, "Line2"};
    Line line3{canvas, "Line3"};
};

} // namespace plovix::test
