// Synthetic keys, mouse and drags, sent to the real widgets as Qt events.
#include "ui/toolkit/input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

#include "expr/failure.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/keycodes.h"

namespace plovix::input {

namespace {

void requireShown(const Control& control) {
    if (!control.shown()) throw Failure("control hidden");
}

// The widget that receives the mouse for a control, and the pixel of it for (x, y) twips of the
// control. Painted controls are reached through their container's surface.
std::pair<QWidget*, QPoint> mouseTarget(const Control& control, float x, float y) {
    QPoint pixel(twipsToPixels(x), twipsToPixels(y));
    QWidget* widget = control.widget();
    if (widget == nullptr) {
        if (control.container() == nullptr) throw Failure("control takes no mouse");
        widget = control.container()->surface();
        pixel += control.pixelRect().topLeft();
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        pixel = area->viewport()->mapFrom(widget, pixel);
        widget = area->viewport();
    }
    return {widget, pixel};
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, QPoint global, int button, int buttons,
               int shift) {
    QMouseEvent event(type, QPointF(local), QPointF(global), qtFromButton(button), qtFromButtons(buttons),
                      qtFromShift(shift));
    QApplication::sendEvent(widget, &event);
}

// Whether a press gives the widget the focus: it, and the widget its focus goes to, take the focus
// on a click.
bool takesClickFocus(const QWidget* widget) {
    const QWidget* focus = widget;
    while (focus->focusProxy() != nullptr)
        focus = focus->focusProxy();
    return (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
           (focus->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// Qt gives the focus on a press from the window system only, before the press arrives: to the
// pressed widget or the nearest of its containers under the mouse that takes the focus on a click,
// unless one on the way holds the focus already. A synthetic press gets the same here.
void focusAsAPressDoes(QWidget* widget, QPoint local) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && w->rect().contains(local) && takesClickFocus(w)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow()) return;
        const QWidget* focus = w->focusProxy() != nullptr ? w->focusProxy() : w;
        if (focus->hasFocus()) return;
        local += w->pos();
    }
}

void sendMouseTo(const Control& control, QEvent::Type type, int button, int buttons, int shift, float x,
                 float y) {
    requireShown(control);
    const auto [widget, pixel] = mouseTarget(control, x, y);
    if (type == QEvent::MouseButtonPress) focusAsAPressDoes(widget, pixel);
    sendMouse(widget, type, pixel, widget->mapToGlobal(pixel), button, buttons, shift);
}

QString keyText(int keyCode, int shift) {
    if (keyCode == kKeyEnter) return QStringLiteral("\r");
    if (keyCode == kKeyEscape) return QString(QChar(27));
    if (keyCode == kKeySpace) return QStringLiteral(" ");
    if ((shift & (kCtrlMask | kAltMask)) != 0) return {};
    if (keyCode >= 'A' && keyCode <= 'Z')
        return QString(QChar((shift & kShiftMask) ? keyCode : keyCode + 32));
    if (keyCode >= '0' && keyCode <= '9') return QString(QChar(keyCode));
    return {};
}

} // namespace

void key(Control& control, int keyCode, int shift) {
    requireShown(control);
    QWidget* widget = control.widget();
    const int qtKey = qtKeyFromKeyCode(keyCode);
    if (widget == nullptr || qtKey == 0) throw Failure("control takes no keys");
    const QString text = keyText(keyCode, shift);
    QKeyEvent press(QEvent::KeyPress, qtKey, qtFromShift(shift), text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, qtFromShift(shift), text);
    QApplication::sendEvent(widget, &release);
}

void mouseDown(Control& control, int button, int shift, float x, float y) {
    sendMouseTo(control, QEvent::MouseButtonPress, button, button, shift, x, y);
}

void mouseUp(Control& control, int button, int shift, float x, float y) {
    sendMouseTo(control, QEvent::MouseButtonRelease, button, 0, shift, x, y);
}

void mouseMove(Control& control, int buttons, int shift, float x, float y) {
    sendMouseTo(control, QEvent::MouseMove, 0, buttons, shift, x, y);
}

void click(Control& control, int button, int shift, float x, float y) {
    mouseDown(control, button, shift, x, y);
    mouseUp(control, button, shift, x, y);
}

void click(Control& control, int button, int shift) {
    click(control, button, shift, control.width() / 2, control.height() / 2);
}

void type(TextBox& box, const std::string& text) {
    requireShown(box);
    if (!box.enabled()) throw Failure("control disabled");
    box.setText(text);
}

void pickRow(ListBox& list, const std::string& row) {
    requireShown(list);
    const auto rows = list.rows();
    const auto it = std::find(rows.begin(), rows.end(), row);
    if (it == rows.end()) throw Failure("no such row");
    const int index = static_cast<int>(it - rows.begin());
    list.setSelectedIndex(index);
    auto* view = static_cast<QListWidget*>(list.widget());
    view->scrollToItem(view->item(index));
    const QPoint centre = view->viewport()->mapTo(view, view->visualItemRect(view->item(index)).center());
    click(list, kLeftButton, 0, pixelsToTwips(centre.x()), pixelsToTwips(centre.y()));
}

void drag(Control& source, float x, float y, Control& target, float x2, float y2) {
    requireShown(target);
    mouseMove(source, 0, 0, x, y);
    mouseDown(source, kLeftButton, 0, x, y);
    // While the button is held every mouse event goes to the pressed widget.
    const auto [widget, pixel] = mouseTarget(source, x, y);
    const auto [targetWidget, targetPixel] = mouseTarget(target, x2, y2);
    const QPoint global = targetWidget->mapToGlobal(targetPixel);
    sendMouse(widget, QEvent::MouseMove, widget->mapFromGlobal(global), global, 0, kLeftButton, 0);
    sendMouse(widget, QEvent::MouseButtonRelease, widget->mapFromGlobal(global), global, kLeftButton, 0, 0);
    (void)pixel;
}

} // namespace plovix::input
