// The canvas's attributes, persistent image, coordinates and text.
#include "ui/toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "expr/failure.h"
#include "ui/toolkit/paths.h"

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
    // The background picture reaches into the new part as well.
    if (!picture_.isEmpty()) QPainter(&grown).drawImage(0, 0, picture_.image());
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
    if (!picture_.isEmpty()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_.image());
    }
    changed(image_.rect());
}

void Canvas::setPicture(const Picture& picture) {
    picture_ = picture;
    clear();
}

std::int64_t Canvas::point(float x, float y) const {
    return pixel(toPixel(x), toPixel(y));
}

int Canvas::toPixel(float value) const {
    const double twips = scale_ == ScaleMode::Twips ? value : static_cast<double>(value) * kTwipsPerPixel;
    if (!std::isfinite(twips)) throw Failure("invalid position");
    return twipsToPixels(twips);
}

double Canvas::toPixelLength(float value) const {
    if (!std::isfinite(value)) throw Failure("invalid length");
    const double pixels = scale_ == ScaleMode::Twips ? value / kTwipsPerPixel : value;
    if (std::fabs(pixels) > kMaxPixelLength) throw Failure("length out of range");
    return pixels;
}

float Canvas::toScale(int pixels) const {
    return scale_ == ScaleMode::Twips ? pixelsToTwips(pixels) : static_cast<float>(pixels);
}

void Canvas::print(const std::string& text) {
    const QFont font = makeFont(font_.name, font_.size, font_.bold);
    const QFontMetrics metrics(font);
    const QPoint at(toPixel(currentX_), toPixel(currentY_));
    const QString line = QString::fromStdString(text);
    {
        QPainter painter(&image_);
        painter.setFont(font);
        painter.setPen(toQColor(fore_));
        painter.drawText(at + QPoint(0, metrics.ascent()), line);
    }
    changed(QRect(at, QSize(metrics.horizontalAdvance(line) + metrics.maxWidth(), metrics.height())));
    currentX_ = 0;
    currentY_ += toScale(metrics.height());
}

void Canvas::refresh() {
    if (onRefresh) onRefresh();
}

void Canvas::changed(const QRect& pixels) {
    if (onChanged) onChanged(pixels);
}

} // namespace plovix
