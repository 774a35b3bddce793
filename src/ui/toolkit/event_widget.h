// Inside the toolkit: the bridge from a Qt widget's events to its control's hooks.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "ui/toolkit/control.h"
#include "ui/toolkit/keycodes.h"

namespace plovix {

// The control that owns a widget (or the nearest ancestor widget that has one).
Control* controlOf(const QWidget* widget);
void setControlOf(QWidget* widget, Control* control);

inline float pixelToTwips(qreal pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

// A widget of kind Base whose keys and mouse reach its control's hooks. Keys fire key-down before
// the widget handles them and never travel on to the container (as on the original platform);
// the mouse fires after the widget has handled the press (a list has selected the row by then).
template <class Base> class EventWidget : public Base {
public:
    // clickOnRelease: a press and release of any button on the control is a click (picture
    // boxes, labels, lists, text boxes); buttons and check boxes click through Qt's own signal.
    EventWidget(Control& control, QWidget* parent, bool clickOnRelease)
        : Base(parent), control_(control), clickOnRelease_(clickOnRelease) {
        this->setMouseTracking(true);
        setControlOf(this, &control);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int code = keyCodeFromQt(event->key());
        if (code != 0) control_.fireKeyDown(code, shiftFromQt(event->modifiers()));
        Base::keyPressEvent(event);
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override {
        Base::mousePressEvent(event);
        pressedButton_ = buttonFromQt(event->button());
        control_.fireMouseDown(pressedButton_, shiftFromQt(event->modifiers()),
                               pixelToTwips(event->position().x()), pixelToTwips(event->position().y()));
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        Base::mouseMoveEvent(event);
        control_.fireMouseMove(buttonsFromQt(event->buttons()), shiftFromQt(event->modifiers()),
                               pixelToTwips(event->position().x()), pixelToTwips(event->position().y()));
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Base::mouseReleaseEvent(event);
        const int button = buttonFromQt(event->button());
        control_.fireMouseUp(button, shiftFromQt(event->modifiers()), pixelToTwips(event->position().x()),
                             pixelToTwips(event->position().y()));
        if (clickOnRelease_ && button == pressedButton_ && this->rect().contains(event->position().toPoint()))
            control_.fireClick();
        pressedButton_ = 0;
        event->accept();
    }

    Control& control_;

private:
    bool clickOnRelease_;
    int pressedButton_ = 0;
};

} // namespace plovix
