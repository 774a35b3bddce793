// The canvas's attributes and persistent image.
#include "ui/toolkit/canvas.h"

#include <cmath>

#include "expr/failure.h"

namespace plovix {

Canvas::Canvas() {
    resize(QSize(1, 1));
}

void Canvas::resize(QSize pixels) {
    size_ = pixels;
    const QSize needed = image_.size().expandedTo(pixels);
    if (needed == image_.size()) return;
    QImage grown(needed, QImage::Format_RGB32);
    grown.fill(toQColor(back_));
    if (!image_.isNull()) {
        for (int y = 0; y < image_.height(); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), image_.width(),
                        reinterpret_cast<QRgb*>(grown.scanLine(y)));
    }
    image_ = grown;
}

std::int64_t Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height()) return -1;
    return image_.pixel(x, y) & 0xFFFFFF;
}

void Canvas::setForeColor(ColorValue color) {
    toQColor(color);
    fore_ = color;
}

void Canvas::setBackColor(ColorValue color) {
    toQColor(color);
    back_ = color;
    clear();
}

void Canvas::setDrawWidth(int pixels) {
    if (pixels < 1) throw Failure("invalid draw width");
    drawWidth_ = pixels;
}

void Canvas::setDrawMode(int mode) {
    if (mode < kDrawBlack || mode > kDrawWhite) throw Failure("invalid draw mode");
    drawMode_ = mode;
}

void Canvas::setFillColor(ColorValue color) {
    toQColor(color);
    fillColor_ = color;
}

void Canvas::setFillStyle(int style) {
    if (style < kFillSolid || style > kFillDiagonalCross) throw Failure("invalid fill style");
    fillStyle_ = style;
}

void Canvas::setFont(const FontSpec& font) {
    checkFontSize(font.size);
    font_ = font;
}

void Canvas::setFontName(const std::string& name) {
    FontSpec f = font_;
    f.name = name;
    setFont(f);
}

void Canvas::setFontSize(float points) {
    FontSpec f = font_;
    f.size = points;
    setFont(f);
}

void Canvas::setFontBold(bool bold) {
    FontSpec f = font_;
    f.bold = bold;
    setFont(f);
}

void Canvas::setCurrentX(float x) {
    if (!std::isfinite(x)) throw Failure("invalid position");
    currentX_ = x;
}

void Canvas::setCurrentY(float y) {
    if (!std::isfinite(y)) throw Failure("invalid position");
    currentY_ = y;
}

void Canvas::clear() {
    image_.fill(toQColor(back_));
    changed(image_.rect());
}

void Canvas::setPicture(const Picture& picture) {
    picture_ = picture;
    clear();
}

void Canvas::refresh() {
    if (onRefresh) onRefresh();
}

void Canvas::changed(const QRect& pixels) {
    if (onChanged) onChanged(pixels);
}

void Canvas::line(float, float, float, float) {}
void Canvas::lineTo(float, float) {}
void Canvas::box(float, float, float, float) {}
void Canvas::circle(float, float, float, std::optional<float>) {}
void Canvas::setPoint(float, float, std::optional<ColorValue>) {}
std::int64_t Canvas::point(float, float) const {
    return -1;
}
void Canvas::print(const std::string&) {}
void Canvas::floodFill(float, float) {}
QRgb applyDrawMode(int, QRgb pen, QRgb) {
    return pen;
}

} // namespace plovix
