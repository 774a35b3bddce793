// The main window's frame: outer geometry, caption, icon, its own surface and keys, the register
// of controls, and ending the program.
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "ui/toolkit/event_widget.h"
#include "ui/toolkit/picture.h"

namespace plovix {

// The window's Qt surface: paints the background, then hands painting, keys and mouse events to
// the Window, converting Qt keys, buttons and modifiers on the way.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& window) : window_(window) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus); // keys reach the window only when no control takes them
        // Ties this widget to the window, so that controlOf can map the widget back to it, as
        // focusedControl does for the focus widget.
        setControlOf(this, &window);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // The exposed area is filled with the back colour before the controls are painted;
        // toQColor throws Failure for a value outside 0..16777215.
        painter.fillRect(event->rect(), toQColor(window_.backColor()));
        window_.paintSurface(painter);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int code = keyCodeFromQt(event->key());
        // Keys with no code (0) fire nothing but are still accepted, so the event goes no further.
        if (code != 0) window_.fireKeyDown(code, shiftFromQt(event->modifiers()));
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override {
        window_.mousePress(event->position().toPoint(), buttonFromQt(event->button()),
                           shiftFromQt(event->modifiers()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        window_.mouseMove(event->position().toPoint(), buttonsFromQt(event->buttons()),
                          shiftFromQt(event->modifiers()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        window_.mouseRelease(event->position().toPoint(), buttonFromQt(event->button()),
                             shiftFromQt(event->modifiers()));
    }

private:
    Window& window_;
};

Window::Window(std::string name) : Container(nullptr, std::move(name)) {
    // The window registers itself first, so controls() always begins with the window and
    // find(name()) returns it.
    setWindowSelf();
    setBackColor(kSystemFace);
    adoptWidget(new WindowWidget(*this));
}

Window::~Window() {
    // Controls that outlive the window are left with a null window_ rather than a pointer to it.
    for (Control* control : controls_)
        control->window_ = nullptr;
}

void Window::setWindowSelf() {
    window_ = this;
    registerControl(this);
}

void Window::registerControl(Control* control) {
    controls_.push_back(control);
    // emplace keeps the first control under a name: a later control with the same name is in
    // controls_ but find returns the first.
    byName_.emplace(control->name(), control);
}

void Window::unregisterControl(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    auto it = byName_.find(control->name());
    // The name is erased only when it maps to this control, so removing a duplicate keeps the
    // first one findable.
    if (it != byName_.end() && it->second == control) byName_.erase(it);
}

Control* Window::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

float Window::clientWidth() const {
    const QWidget* w = widget();
    // The outer width in twips less the frame: a frame 16 px wider than the surface gives 240
    // twips less.
    return width() - pixelsToTwips(w->frameGeometry().width() - w->width());
}

float Window::clientHeight() const {
    const QWidget* w = widget();
    return height() - pixelsToTwips(w->frameGeometry().height() - w->height());
}

void Window::applyGeometry() {
    QWidget* w = widget();
    if (w == nullptr) return;
    const QRect outer = pixelRect();
    // Before show() the frame size may not yet be known, which is why show() applies the geometry
    // again.
    const QSize frame = w->frameGeometry().size() - w->size();
    w->move(outer.topLeft());
    // A window smaller than its frame gets a surface of size 0 rather than a negative one.
    w->resize(std::max(outer.width() - frame.width(), 0), std::max(outer.height() - frame.height(), 0));
}

void Window::applyColors() {
    if (QWidget* w = widget()) w->update();
}

void Window::applyText() {
    if (QWidget* w = widget()) w->setWindowTitle(QString::fromStdString(text_));
}

void Window::setIcon(const Picture& icon) {
    widget()->setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
}

void Window::setTabOrder(const std::vector<Control*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i - 1]->widget() != nullptr && order[i]->widget() != nullptr)
            QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

Control* Window::focusedControl() const {
    const QWidget* focus = widget()->focusWidget();
    return focus == nullptr ? nullptr : controlOf(focus);
}

void Window::show() {
    QWidget* w = widget();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    applyGeometry(); // the frame is known now
}

void Window::endProgram() {
    if (onEnd) onEnd();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // _Exit runs no atexit handlers or static destructors and flushes nothing itself, so the
    // streams are flushed just before.
    std::_Exit(0);
}

std::vector<std::string> Window::fieldNames() const {
    return {"visible", "shown", "left", "top", "width", "height", "back", "fore", "text"};
}

void Window::paintSurface(QPainter& painter) const {
    // The window's surface shows only its child controls on top of the background already filled.
    paintChildren(painter);
}
void Window::mousePress(QPoint pixel, int button, int shift) {
    // Mouse events are routed through Container, which decides which control gets each one.
    routeMousePress(pixel, button, shift);
}
void Window::mouseMove(QPoint pixel, int buttons, int shift) {
    routeMouseMove(pixel, buttons, shift);
}
void Window::mouseRelease(QPoint pixel, int button, int shift) {
    routeMouseRelease(pixel, button, shift);
}

} // namespace plovix
