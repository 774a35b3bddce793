// Picture box: a container whose surface is a canvas (the persistent image), optionally dragging
// itself when pressed.
#pragma once

#include <QRect>
#include <chrono>

#include "ui/toolkit/canvas.h"
#include "ui/toolkit/control.h"

namespace plovix {

class PictureBox : public Container {
public:
    PictureBox(Container& container, std::string name);
    ~PictureBox() override;

    // The back colour is the canvas's background colour (setting it erases the drawing), the fore
    // colour and the font are the canvas's.
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    ColorValue backColor() const override { return canvas_.backColor(); }
    ColorValue foreColor() const override { return canvas_.foreColor(); }
    void setBackColor(ColorValue color) override;
    void setForeColor(ColorValue color) override;
    FontSpec font() const override { return canvas_.font(); }
    void setFont(const FontSpec& font) override;

    // A press on its own surface starts dragging it (painted controls that take no mouse input,
    // and disabled ones, count as its surface).
    bool dragsItself() const { return dragsItself_; }
    void setDragsItself(bool drags) { dragsItself_ = drags; }

    // Repaints what changed now, coalesced to the display's frame rate.
    void repaintRect(const QRect& pixels) override;
    void flushRepaint();

protected:
    void applyGeometry() override;

private:
    friend class PictureBoxWidget;
    Canvas canvas_;
    bool dragsItself_ = false;
    QRect pending_;
    std::chrono::steady_clock::time_point lastPaint_{};
};

} // namespace plovix
