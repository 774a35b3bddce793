// A control dragging itself: the outline, drag-over and drop.
#include "ui/toolkit/drag.h"

#include <QPointer>
#include <QRubberBand>
#include <QWidget>

#include "ui/toolkit/control.h"
#include "ui/toolkit/event_dispatch.h"
#include "ui/toolkit/event_widget.h"
#include "ui/toolkit/window.h"

namespace plovix {

namespace {

// Holds a single drag session for the whole module. begin places a rubber-band outline over the
// source control in its top-level widget. moveTo shifts the outline by how far the pointer has
// moved from the grab point and fires onDragOver on the control under the pointer: state 0 when it
// is entered, 2 while it stays under the pointer, and 1 on the control being left. dropAt ends the
// session and then fires onDragDrop. moveTo and dropAt do nothing unless begin has started a
// session.
struct Session {
    Control* source = nullptr;
    QPoint grab;                   // global
    QRect startOutline;            // in the top-level widget
    QPointer<QRubberBand> outline; // owned by the window's widget
    Control* over = nullptr;
};

Session gSession;

// The control under a global point, and the point in twips of it.
Control* controlAt(QPoint global, float& x, float& y) {
    Window* window = gSession.source->window();
    if (window == nullptr) return nullptr;
    QWidget* top = window->widget();
    const QPoint local = top->mapFromGlobal(global);
    if (!top->rect().contains(local)) return nullptr;
    QWidget* child = top->childAt(local);
    // A point on the top-level widget with no child widget under it belongs to the window itself.
    Control* control = child != nullptr ? controlOf(child) : window;
    if (control == nullptr) return nullptr;
    QPoint pixel = control->widget()->mapFromGlobal(global);
    if (auto* container = dynamic_cast<Container*>(control)) {
        // Painted controls have no widget of their own, so the point is made relative to the
        // painted control's rectangle and that control becomes the target.
        if (PaintedControl* painted = container->paintedAt(pixel)) {
            pixel -= painted->pixelRect().topLeft();
            control = painted;
        }
    }
    x = pixelToTwips(pixel.x());
    y = pixelToTwips(pixel.y());
    return control;
}

} // namespace

namespace DragSession {

void begin(Control& source, QPoint globalGrab) {
    // Any outline left from an earlier session is deleted first; the QPointer is null if that
    // widget is already gone.
    delete gSession.outline.data();
    gSession = Session();
    gSession.source = &source;
    gSession.grab = globalGrab;
    QWidget* widget = source.widget();
    QWidget* top = widget->window();
    gSession.startOutline = QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
    gSession.outline = new QRubberBand(QRubberBand::Rectangle, top);
    gSession.outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    gSession.outline->setGeometry(gSession.startOutline);
    gSession.outline->show();
}

bool active() {
    return gSession.source != nullptr;
}

void moveTo(QPoint global) {
    if (!active()) return;
    if (gSession.outline)
        gSession.outline->setGeometry(gSession.startOutline.translated(global - gSession.grab));
    float x = 0, y = 0;
    Control* target = controlAt(global, x, y);
    Control& source = *gSession.source;
    // The control being left gets state 1 only if it has a handler and differs from the new
    // target.
    if (Control* left = gSession.over; target != left && left != nullptr && left->onDragOver)
        dispatchEvent(left->window(), [&] { left->onDragOver(source, x, y, 1); });
    if (target != nullptr && target->onDragOver) {
        const int state = target == gSession.over ? 2 : 0;
        dispatchEvent(target->window(), [&] { target->onDragOver(source, x, y, state); });
    }
    gSession.over = target;
}

void dropAt(QPoint global) {
    if (!active()) return;
    Control* source = gSession.source;
    float x = 0, y = 0;
    Control* target = controlAt(global, x, y);
    delete gSession.outline.data();
    // The session is cleared before onDragDrop runs, so active() is false inside the handler and
    // the outline is already gone.
    gSession = Session();
    if (target != nullptr && target->onDragDrop)
        dispatchEvent(target->window(), [&] { target->onDragDrop(*source, x, y); });
}

} // namespace DragSession

} // namespace plovix
