// Synthetic user input for replay and tests: keys, mouse presses, moves, clicks, typing and drags,
// delivered to the real widgets so that they arrive exactly as real ones do.
#pragma once

#include <string>

namespace plovix {

class Control;
class ListBox;
class TextBox;

// Each throws Failure when the control is not shown (or, for keys and typing, cannot take them).
namespace input {

// Presses and releases a key in the control, as if it had the focus.
void key(Control& control, int keyCode, int shift = 0);
// Presses the mouse on the control at (x, y) twips of the control. As a press from the window
// system, it first gives the focus to what is under the mouse, or its nearest container, when that
// takes the focus on a click (a click, a pick and a drag press too).
void mouseDown(Control& control, int button, int shift, float x, float y);
void mouseUp(Control& control, int button, int shift, float x, float y);
// Moves the mouse over the control to (x, y) twips of the control, buttons held.
void mouseMove(Control& control, int buttons, int shift, float x, float y);
// Press and release at (x, y), or at the control's centre.
void click(Control& control, int button = 1, int shift = 0);
void click(Control& control, int button, int shift, float x, float y);
// Replaces the text of a text box as typing would (its change hook runs).
void type(TextBox& box, const std::string& text);
// Selects the row of that text (the first such) and presses and releases the left button on it.
void pickRow(ListBox& list, const std::string& row);
// Grabs `source` at (x, y) of it and drops it on `target` at (x2, y2) of the target.
void drag(Control& source, float x, float y, Control& target, float x2, float y2);

} // namespace input
} // namespace plovix
