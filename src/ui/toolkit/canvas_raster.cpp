// Drawing on the canvas: lines, boxes, circles and points as masks combined with the image by the
// sixteen raster drawing modes, the eight fill styles, and our own scan-line flood fill.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "expr/failure.h"
#include "ui/toolkit/canvas.h"

namespace plovix {

namespace {

// Whether the fill style paints pixel (x, y) of the image: hatches repeat every 8 pixels from the
// image's corner, and the gaps between hatch lines keep what lies under them.
bool hatchCovers(int style, int x, int y) {
    const auto on = [](int v) { return ((v % 8) + 8) % 8 == 0; };
    switch (style) {
    case kFillSolid:
        return true;
    case kFillHorizontal:
        return on(y);
    case kFillVertical:
        return on(x);
    case kFillUpwardDiagonal:
        return on(x + y);
    case kFillDownwardDiagonal:
        return on(x - y);
    case kFillCross:
        return on(x) || on(y);
    case kFillDiagonalCross:
        return on(x + y) || on(x - y);
    default:
        return false;
    }
}

QPen maskPen(int width) {
    // Width 1 is the one-pixel cosmetic pen; wider lines have round ends.
    QPen pen(Qt::black, width <= 1 ? 0 : width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QImage newMask(QSize size) {
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    return mask;
}

// Clips the segment to `box` (Liang-Barsky); false when nothing of it lies inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, const QRectF& box) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - box.left(), box.right() - x1, y1 - box.top(), box.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx, y1 = oy + t0 * dy;
    x2 = ox + t1 * dx, y2 = oy + t1 * dy;
    return true;
}

} // namespace

QRgb applyDrawMode(int mode, QRgb pen, QRgb dest) {
    // Mode - 1 is the truth table of the operation: bit (2 x pen bit + canvas bit) is the result.
    const unsigned table = static_cast<unsigned>(mode - 1);
    const QRgb p = pen, d = dest;
    QRgb result = 0;
    if (table & 1u) result |= ~p & ~d;
    if (table & 2u) result |= ~p & d;
    if (table & 4u) result |= p & ~d;
    if (table & 8u) result |= p & d;
    return 0xFF000000u | (result & 0xFFFFFFu);
}

void Canvas::drawShape(const QRect& area, const std::function<void(QPainter&)>& outline,
                       const std::function<void(QPainter&)>& inside, QRgb outlineColor) {
    const QRect bounds = area & image_.rect();
    if (bounds.isEmpty()) return;
    QImage edge = newMask(bounds.size());
    {
        QPainter painter(&edge);
        painter.translate(-bounds.topLeft());
        painter.setPen(maskPen(drawWidth_));
        painter.setBrush(Qt::NoBrush);
        outline(painter);
    }
    QImage fill;
    if (inside && fillStyle_ != kFillTransparent) {
        fill = newMask(bounds.size());
        QPainter painter(&fill);
        painter.translate(-bounds.topLeft());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        inside(painter);
    }
    const QRgb fillColor = toQColor(fillColor_).rgb();
    for (int y = 0; y < bounds.height(); ++y) {
        const uchar* edgeRow = edge.constScanLine(y);
        const uchar* fillRow = fill.isNull() ? nullptr : fill.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(bounds.top() + y));
        for (int x = 0; x < bounds.width(); ++x) {
            QRgb& pixel = row[bounds.left() + x];
            // The outline covers the inside where both touch, so no pixel changes twice.
            if (edgeRow[x] != 0)
                pixel = applyDrawMode(drawMode_, outlineColor, pixel);
            else if (fillRow != nullptr && fillRow[x] != 0 &&
                     hatchCovers(fillStyle_, bounds.left() + x, bounds.top() + y))
                pixel = applyDrawMode(drawMode_, fillColor, pixel);
        }
    }
    changed(bounds);
}

void Canvas::drawDot(QPoint at, QRgb color) {
    const int reach = drawWidth_ / 2 + 1;
    drawShape(
        QRect(at, at).adjusted(-reach, -reach, reach, reach),
        [at](QPainter& painter) { painter.drawPoint(at); }, nullptr, color);
}

void Canvas::line(float x1, float y1, float x2, float y2) {
    QPoint a(toPixel(x1), toPixel(y1));
    QPoint b(toPixel(x2), toPixel(y2));
    currentX_ = x2;
    currentY_ = y2;
    const QRgb color = toQColor(fore_).rgb();
    if (a == b) {
        drawDot(a, color);
        return;
    }
    // The same pixels whichever way the line is drawn, so that drawing it again in mode 7 undoes it.
    if (std::make_pair(b.y(), b.x()) < std::make_pair(a.y(), a.x())) std::swap(a, b);
    const int reach = drawWidth_ / 2 + 2;
    double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    if (!clipSegment(ax, ay, bx, by, QRectF(image_.rect()).adjusted(-reach, -reach, reach, reach))) return;
    const QPointF from(std::round(ax), std::round(ay)), to(std::round(bx), std::round(by));
    const QRect area =
        QRect(from.toPoint(), to.toPoint()).normalized().adjusted(-reach, -reach, reach, reach);
    drawShape(
        area, [from, to](QPainter& painter) { painter.drawLine(from, to); }, nullptr, color);
}

void Canvas::lineTo(float x2, float y2) {
    line(currentX_, currentY_, x2, y2);
}

void Canvas::box(float x1, float y1, float x2, float y2) {
    const QRect corners =
        QRect(QPoint(toPixel(x1), toPixel(y1)), QPoint(toPixel(x2), toPixel(y2))).normalized();
    const QRgb color = toQColor(fore_).rgb();
    if (corners.width() == 1 || corners.height() == 1) { // flat: a line
        const int reach = drawWidth_ / 2 + 2;
        drawShape(
            corners.adjusted(-reach, -reach, reach, reach),
            [corners](QPainter& painter) { painter.drawLine(corners.topLeft(), corners.bottomRight()); },
            nullptr, color);
        return;
    }
    const int reach = drawWidth_ / 2 + 2;
    drawShape(
        corners.adjusted(-reach, -reach, reach, reach),
        [corners](QPainter& painter) {
            QPainterPath path;
            path.moveTo(corners.topLeft());
            path.lineTo(corners.right(), corners.top());
            path.lineTo(corners.bottomRight());
            path.lineTo(corners.left(), corners.bottom());
            path.closeSubpath();
            painter.drawPath(path);
        },
        [corners](QPainter& painter) { painter.drawRect(corners.adjusted(1, 1, -1, -1)); }, color);
}

void Canvas::circle(float x, float y, float radius, std::optional<float> aspect) {
    const QPoint centre(toPixel(x), toPixel(y));
    const double r = std::fabs(toPixelLength(radius));
    double rx = r, ry = r;
    if (aspect) {
        if (!std::isfinite(*aspect)) throw Failure("invalid aspect");
        const double a = std::fabs(static_cast<double>(*aspect));
        if (a < 1)
            ry = r * a;
        else
            rx = r / a;
    }
    const QRgb color = toQColor(fore_).rgb();
    if (rx < 0.5 && ry < 0.5) {
        drawDot(centre, color);
        return;
    }
    const int reach = drawWidth_ / 2 + 2;
    const QRect area(QPoint(static_cast<int>(std::floor(centre.x() - rx)) - reach,
                            static_cast<int>(std::floor(centre.y() - ry)) - reach),
                     QPoint(static_cast<int>(std::ceil(centre.x() + rx)) + reach,
                            static_cast<int>(std::ceil(centre.y() + ry)) + reach));
    const QPointF c(centre);
    drawShape(
        area, [c, rx, ry](QPainter& painter) { painter.drawEllipse(c, rx, ry); },
        [c, rx, ry](QPainter& painter) { painter.drawEllipse(c, rx, ry); }, color);
}

void Canvas::setPoint(float x, float y, std::optional<ColorValue> color) {
    const QPoint at(toPixel(x), toPixel(y));
    drawDot(at, toQColor(color.value_or(fore_)).rgb());
}

void Canvas::floodFill(float x, float y) {
    const int sx = toPixel(x), sy = toPixel(y);
    const QRect area(QPoint(0, 0), size_);
    if (!area.contains(sx, sy) || fillStyle_ == kFillTransparent) return;
    const QRgb target = image_.pixel(sx, sy) & 0xFFFFFF;
    const auto matches = [&](int px, int py) { return (image_.pixel(px, py) & 0xFFFFFF) == target; };

    // Scan-line fill over a map of the pixels taken, so that a fill colour equal to the area's
    // colour (or a hatch that leaves pixels unchanged) still ends.
    std::vector<bool> taken(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()));
    const auto index = [&](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(area.width()) +
               static_cast<std::size_t>(px);
    };
    std::vector<QPoint> seeds{{sx, sy}};
    QRect touched;
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        if (taken[index(seed.x(), seed.y())] || !matches(seed.x(), seed.y())) continue;
        int left = seed.x(), right = seed.x();
        while (left > 0 && !taken[index(left - 1, seed.y())] && matches(left - 1, seed.y()))
            --left;
        while (right < area.width() - 1 && !taken[index(right + 1, seed.y())] && matches(right + 1, seed.y()))
            ++right;
        for (int px = left; px <= right; ++px)
            taken[index(px, seed.y())] = true;
        touched |= QRect(left, seed.y(), right - left + 1, 1);
        for (const int ny : {seed.y() - 1, seed.y() + 1}) {
            if (ny < 0 || ny >= area.height()) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool open = !taken[index(px, ny)] && matches(px, ny);
                if (open && !inRun) seeds.emplace_back(px, ny);
                inRun = open;
            }
        }
    }
    const QRgb fill = toQColor(fillColor_).rgb();
    for (int py = touched.top(); py <= touched.bottom(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(py));
        for (int px = touched.left(); px <= touched.right(); ++px)
            if (taken[index(px, py)] && hatchCovers(fillStyle_, px, py)) row[px] = fill;
    }
    changed(touched);
}

} // namespace plovix
