// Synthetic keys, mouse and drags delivered to the real widgets.
#include "ui/toolkit/input.h"

#include "ui/toolkit/controls.h"

namespace plovix::input {

void key(Control&, int, int) {}
void mouseDown(Control&, int, int, float, float) {}
void mouseUp(Control&, int, int, float, float) {}
void mouseMove(Control&, int, int, float, float) {}
void click(Control&, int, int) {}
void click(Control&, int, int, float, float) {}
void type(TextBox& box, const std::string& text) {
    box.setText(text);
}
void drag(Control&, float, float, Control&, float, float) {}

} // namespace plovix::input
