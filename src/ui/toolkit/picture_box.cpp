// Picture box: shows its canvas and the controls painted on it, repainting at display rate, and
// drags itself when asked to.
#include "ui/toolkit/picture_box.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "ui/toolkit/drag.h"
#include "ui/toolkit/event_widget.h"

namespace plovix {

// The Qt widget behind a PictureBox. As a friend it reads and writes the box's private members: it
// paints the canvas image and the painted child controls, turns Qt key and mouse events into the
// box's own, and hands the mouse to DragSession while a drag runs.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // paintEvent covers the whole dirty rectangle with the canvas image, so Qt does not need
        // to erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setControlOf(this, &box);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // The same rectangle serves as source and target, so canvas pixel (x, y) lands on widget
        // pixel (x, y), and only the dirty part is copied.
        painter.drawImage(event->rect(), box_.canvas_.image(), event->rect());
        box_.paintChildren(painter);
        // flushRepaint measures its frame from this time, and clearing pending_ lets repaintRect
        // start a fresh union after the paint.
        box_.lastPaint_ = std::chrono::steady_clock::now();
        box_.pending_ = QRect();
    }
    // Keeps the canvas exactly the widget's size, so that the drawImage call in paintEvent never
    // reads outside the image.
    void resizeEvent(QResizeEvent*) override { box_.canvas_.resize(size()); }
    void keyPressEvent(QKeyEvent* event) override {
        const int code = keyCodeFromQt(event->key());
        // Keys with no code of ours are still accepted but fire nothing.
        if (code != 0) box_.fireKeyDown(code, shiftFromQt(event->modifiers()));
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint pixel = event->position().toPoint();
        // A left press where paintedAt finds no control starts a drag instead of reaching any
        // child.
        if (box_.dragsItself() && event->button() == Qt::LeftButton && box_.paintedAt(pixel) == nullptr) {
            DragSession::begin(box_, event->globalPosition().toPoint());
            return;
        }
        box_.routeMousePress(pixel, buttonFromQt(event->button()), shiftFromQt(event->modifiers()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // While a drag session is active, moves and the release go to it in global coordinates and
        // never to the children.
        if (DragSession::active()) {
            DragSession::moveTo(event->globalPosition().toPoint());
            return;
        }
        box_.routeMouseMove(event->position().toPoint(), buttonsFromQt(event->buttons()),
                            shiftFromQt(event->modifiers()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (DragSession::active()) {
            DragSession::dropAt(event->globalPosition().toPoint());
            return;
        }
        box_.routeMouseRelease(event->position().toPoint(), buttonFromQt(event->button()),
                               shiftFromQt(event->modifiers()));
    }

private:
    PictureBox& box_;
};

PictureBox::PictureBox(Container& container, std::string name) : Container(&container, std::move(name)) {
    // Every canvas change becomes a repaint request, and a refresh from the canvas forces out what
    // is pending.
    canvas_.onChanged = [this](const QRect& pixels) { repaintRect(pixels); };
    canvas_.onRefresh = [this] { flushRepaint(); };
    adoptWidget(new PictureBoxWidget(*this, container.surface()));
}

PictureBox::~PictureBox() = default;

void PictureBox::setBackColor(ColorValue color) {
    canvas_.setBackColor(color);
}
void PictureBox::setForeColor(ColorValue color) {
    canvas_.setForeColor(color);
}
void PictureBox::setFont(const FontSpec& font) {
    canvas_.setFont(font);
}

void PictureBox::applyGeometry() {
    Control::applyGeometry();
    // After the base class places the widget, the canvas follows its new size.
    if (widget() != nullptr) canvas_.resize(widget()->size());
}

void PictureBox::repaintRect(const QRect& pixels) {
    // One rectangle around every change since the last paint: many small changes between two
    // frames (a long drawing) stay as cheap to note as one. A change inside it asks for nothing
    // new: the widget already holds that rectangle for its next paint.
    if (pixels.isValid() && pending_.isValid() && pixels.left() >= pending_.left() &&
        pixels.top() >= pending_.top() && pixels.right() <= pending_.right() &&
        pixels.bottom() <= pending_.bottom())
        return;
    // A change outside the pending rectangle widens it. For example, pending (0,0 10x10) joined
    // with (20,20 5x5) gives (0,0 25x25).
    pending_ |= pixels;
    if (widget() != nullptr) widget()->update(pending_);
}

void PictureBox::flushRepaint() {
    QWidget* w = widget();
    if (w == nullptr || pending_.isEmpty() || !w->isVisible()) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 60 Hz when there is no screen or its rate is 1 or less. At 60 Hz a frame is
    // about 16.7 ms.
    const double rate = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    const auto frame = std::chrono::duration<double>(1.0 / rate);
    // A paint less than one frame ago leaves the update() already queued by repaintRect to show
    // the change.
    if (std::chrono::steady_clock::now() - lastPaint_ < frame) return; // the next frame shows it
    // repaint paints at once, unlike update.
    w->repaint(pending_);
}

} // namespace plovix
