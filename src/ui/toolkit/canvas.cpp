// The canvas's attributes, persistent image, coordinates and text.
#include "ui/toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "expr/failure.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/text_span.h"

namespace plovix {

Canvas::Canvas() {
    resize(QSize(1, 1));
}

namespace {

// `grown` with the rows of `old` copied into its top-left corner.
void copyInto(QImage& grown, const QImage& old) {
    const auto rowBytes = static_cast<std::size_t>(old.width() * old.depth() / 8);
    for (int y = 0; y < old.height(); ++y)
        std::memcpy(grown.scanLine(y), old.constScanLine(y), rowBytes);
}

} // namespace

void Canvas::resize(QSize pixels) {
    size_ = pixels;
    const QSize needed = image_.size().expandedTo(pixels);
    if (needed == image_.size()) return;
    // The background picture reaches into the new part as well, and nothing is drawn there yet.
    QImage grown(needed, QImage::Format_RGB32);
    paintBackground(grown);
    copyInto(grown, image_);
    image_ = grown;
    QImage grownDrawn(needed, QImage::Format_Alpha8);
    grownDrawn.fill(0);
    copyInto(grownDrawn, drawn_);
    drawn_ = grownDrawn;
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

void Canvas::paintBackground(QImage& target) const {
    target.fill(toQColor(back_));
    if (!picture_.isEmpty()) QPainter(&target).drawImage(0, 0, picture_.image());
}

void Canvas::clear() {
    paintBackground(image_);
    drawn_.fill(0);
    changed(image_.rect());
}

void Canvas::setPicture(const Picture& picture) {
    picture_ = picture;
    QImage under(image_.size(), QImage::Format_RGB32);
    paintBackground(under);
    for (int y = 0; y < image_.height(); ++y) {
        const uchar* drawn = drawn_.constScanLine(y);
        const auto* from = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            if (drawn[x] == 0) row[x] = from[x];
    }
    changed(image_.rect());
}

void Canvas::markDrawn(const QImage& mask, QPoint at) {
    const QRect area = QRect(at, mask.size()) & drawn_.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* set = mask.constScanLine(y - at.y());
        uchar* drawn = drawn_.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            if (set[x - at.x()] != 0) drawn[x] = 1;
    }
}

std::int64_t Canvas::point(float x, float y) const {
    return pixel(toPixel(x), toPixel(y));
}

int Canvas::toPixel(float value) const {
    const double twips = scale_ == ScaleMode::Twips ? value : static_cast<double>(value) * kTwipsPerPixel;
    if (!std::isfinite(twips)) throw Failure("invalid position");
    return twipsToPixels(twips);
}

double Canvas::toPixelPosition(float value) const {
    return nearestPixel(scale_ == ScaleMode::Twips ? value : static_cast<double>(value) * kTwipsPerPixel);
}

double Canvas::toPixelLength(float value) const {
    if (!std::isfinite(value)) throw Failure("invalid length");
    return scale_ == ScaleMode::Twips ? static_cast<double>(value) / kTwipsPerPixel : value;
}

float Canvas::toScale(int pixels) const {
    return scale_ == ScaleMode::Twips ? pixelsToTwips(pixels) : static_cast<float>(pixels);
}

void Canvas::print(const std::string& text) {
    const QFont font = makeFont(font_.name, font_.size, font_.bold);
    const QFontMetrics metrics(font);
    const QPoint at(toPixel(currentX_), toPixel(currentY_));
    // The line is measured and drawn only as far as it can reach the image: further on Qt's
    // measure overflows, and nothing there can show. No glyph inks more than about an em past its
    // advance (1.02 em at most in the fonts installed with the workbench); a margin of 4 ems also
    // keeps the shaping next to a cut as in the whole line.
    const double margin = 4.0 * font.pixelSize();
    const std::vector<TextPiece> pieces = piecesReaching(QString::fromStdString(text), font, &image_,
                                                         -at.x() - margin, image_.width() - at.x() + margin);
    const QPointF baseline(at.x(), at.y() + metrics.ascent());
    // The image and a mask of the part of it the ink can reach are painted alike, clipped to that
    // part, so that every pixel the text paints is marked as drawn.
    QRect area;
    for (const TextPiece& piece : pieces) {
        const auto ink = inkBounds(piece.text, font, &image_, baseline + QPointF(piece.x, 0));
        area |= ink ? *ink : image_.rect();
    }
    area &= image_.rect();
    if (!area.isEmpty()) {
        const auto write = [&](QImage& target, QPoint shift, const QColor& color) {
            QPainter painter(&target);
            painter.setLayoutDirection(Qt::LayoutDirectionAuto); // as the measuring layouts
            painter.setClipRect(area.translated(shift));
            painter.setFont(font);
            painter.setPen(color);
            for (const TextPiece& piece : pieces)
                painter.drawText(baseline + QPointF(piece.x, 0) + shift, piece.text);
        };
        write(image_, QPoint(0, 0), toQColor(fore_));
        QImage mask(area.size(), QImage::Format_Alpha8);
        mask.fill(0);
        write(mask, -area.topLeft(), Qt::black);
        markDrawn(mask, area.topLeft());
        changed(area);
    }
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
