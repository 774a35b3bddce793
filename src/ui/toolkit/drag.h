// Inside the toolkit: a control dragging itself. An outline follows the mouse while the control
// stays put; the control under the mouse gets drag-over events, and the one under the release point
// the drop.
#pragma once

#include <QPoint>

namespace plovix {

class Control;

namespace DragSession {
void begin(Control& source, QPoint globalGrab);
bool active();
void moveTo(QPoint global);
void dropAt(QPoint global);
} // namespace DragSession

} // namespace plovix
