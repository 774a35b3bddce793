// Drawing on the canvas: lines, boxes, circles and points as masks combined with the image by the
// sixteen raster drawing modes, the eight fill styles, and our own scan-line flood fill.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "expr/failure.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/ellipse_rows.h"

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

// A figure's mask: the inside at half strength, the outline at full strength.
constexpr uchar kMaskInside = 128, kMaskEdge = 255;

QPen maskPen(int width) {
    // Width 1 is the one-pixel cosmetic pen; wider lines have round ends.
    QPen pen(Qt::black, width <= 1 ? 0 : width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Whether none of the eight mask bytes from `bytes` on is set.
bool noneSet(const uchar* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word == 0;
}

// A cleared mask over `buffer`, which keeps its memory from one figure to the next: a fresh image
// per figure would cost a fresh, page-faulting allocation each time.
QImage clearedMask(std::vector<uchar>& buffer, QSize size) {
    const int stride = (size.width() + 3) & ~3; // whole 32-bit words per line, as QImage wants
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height());
    if (buffer.size() < bytes) buffer.resize(bytes);
    std::fill_n(buffer.begin(), bytes, uchar{0});
    return QImage(buffer.data(), size.width(), size.height(), stride, QImage::Format_Alpha8);
}

// A position cut to [low, high], as a whole pixel: figures may reach far beyond any pixel position.
int pixelWithin(double v, double low, double high) {
    return static_cast<int>(std::clamp(v, low, high));
}

// The farthest that the nearer end of a slanting line may lie beyond the canvas, in pixels: 2^50,
// where a double still places a pixel to a quarter.
constexpr double kFarthestEnd = 1125899906842624.0;

// Clips the segment to `box` (Liang-Barsky); false when nothing of it lies inside. The cut ends are
// worked out from the end nearer the box, so that their error grows with that end's distance, not
// the farther one's. A segment along an axis is cut exactly at any distance; a slanting one whose
// nearer end lies more than kFarthestEnd beyond the box is not drawn, as it could show in the
// wrong place.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, const QRectF& box) {
    const auto meets = [](double a, double b, double low, double high) {
        return std::max(a, b) >= low && std::min(a, b) <= high;
    };
    if (!meets(x1, x2, box.left(), box.right()) || !meets(y1, y2, box.top(), box.bottom())) return false;
    const auto keepInside = [&box](double& x, double& y) {
        x = std::clamp(x, box.left(), box.right());
        y = std::clamp(y, box.top(), box.bottom());
    };
    if (x1 == x2 || y1 == y2) {
        keepInside(x1, y1);
        keepInside(x2, y2);
        return true;
    }
    const auto distance = [&box](double x, double y) {
        return std::max({box.left() - x, x - box.right(), box.top() - y, y - box.bottom(), 0.0});
    };
    const bool fromFirst = distance(x1, y1) <= distance(x2, y2);
    const double ox = fromFirst ? x1 : x2, oy = fromFirst ? y1 : y2;
    if (distance(ox, oy) > kFarthestEnd) return false;
    const double dx = (fromFirst ? x2 : x1) - ox, dy = (fromFirst ? y2 : y1) - oy;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ox - box.left(), box.right() - ox, oy - box.top(), box.bottom() - oy};
    for (int i = 0; i < 4; ++i) {
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    double ax = ox + t0 * dx, ay = oy + t0 * dy;
    double bx = ox + t1 * dx, by = oy + t1 * dy;
    keepInside(ax, ay);
    keepInside(bx, by);
    x1 = fromFirst ? ax : bx, y1 = fromFirst ? ay : by;
    x2 = fromFirst ? bx : ax, y2 = fromFirst ? by : ay;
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
    // The inside painted first, the outline over it, so that the outline covers the inside where
    // both touch and no pixel changes twice.
    QImage mask = clearedMask(maskBuffer_, bounds.size());
    {
        QPainter painter(&mask);
        painter.translate(-bounds.topLeft());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (inside && fillStyle_ != kFillTransparent) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, kMaskInside));
            inside(painter);
        }
        painter.setPen(maskPen(drawWidth_));
        painter.setBrush(Qt::NoBrush);
        outline(painter);
    }
    paintMask(bounds, mask, outlineColor);
}

void Canvas::paintMask(const QRect& bounds, const QImage& mask, QRgb outlineColor) {
    const QRgb fillColor = toQColor(fillColor_).rgb();
    // The common case, the pen copied and a solid inside, skips the per-pixel rules.
    const bool copy = drawMode_ == kDrawCopyPen, solid = fillStyle_ == kFillSolid;
    const auto paint = [&](QRgb pen, QRgb canvas) {
        return copy ? (pen | 0xFF000000u) : applyDrawMode(drawMode_, pen, canvas);
    };
    for (int y = 0; y < bounds.height(); ++y) {
        const uchar* maskRow = mask.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(bounds.top() + y)) + bounds.left();
        uchar* drawn = drawn_.scanLine(bounds.top() + y) + bounds.left();
        for (int x = 0; x < bounds.width(); ++x) {
            // Most of a figure's box is outside it: eight untouched pixels are passed at once.
            if (x + 8 <= bounds.width() && noneSet(maskRow + x)) {
                x += 7;
                continue;
            }
            // A pixel counts as drawn in every drawing mode, also one that leaves its colour.
            if (maskRow[x] == kMaskEdge) {
                row[x] = paint(outlineColor, row[x]);
                drawn[x] = 1;
            } else if (maskRow[x] == kMaskInside &&
                       (solid || hatchCovers(fillStyle_, bounds.left() + x, bounds.top() + y))) {
                row[x] = paint(fillColor, row[x]);
                drawn[x] = 1;
            }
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
    // Whole pixels in double precision: the ends may lie far beyond any pixel position, and the
    // line is cut to the canvas before it reaches the painter.
    double ax = toPixelPosition(x1), ay = toPixelPosition(y1);
    double bx = toPixelPosition(x2), by = toPixelPosition(y2);
    currentX_ = x2;
    currentY_ = y2;
    const QRgb color = toQColor(fore_).rgb();
    const int reach = drawWidth_ / 2 + 2;
    const QRectF limit = QRectF(image_.rect()).adjusted(-reach, -reach, reach, reach);
    if (ax == bx && ay == by) {
        if (limit.contains(ax, ay)) drawDot(QPoint(static_cast<int>(ax), static_cast<int>(ay)), color);
        return;
    }
    // The same pixels whichever way the line is drawn, so that drawing it again in mode 7 undoes it.
    if (std::make_pair(by, bx) < std::make_pair(ay, ax)) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    if (!clipSegment(ax, ay, bx, by, limit)) return;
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
    const double px1 = toPixelPosition(x1), py1 = toPixelPosition(y1);
    const double px2 = toPixelPosition(x2), py2 = toPixelPosition(y2);
    const double left = std::min(px1, px2), right = std::max(px1, px2);
    const double top = std::min(py1, py2), bottom = std::max(py1, py2);
    const QRgb color = toQColor(fore_).rgb();
    const int reach = drawWidth_ / 2 + 2;
    // Edges beyond the canvas move to just outside it, where their outline cannot show.
    const QRectF limit = QRectF(image_.rect()).adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1);
    if (right < limit.left() || left > limit.right() || bottom < limit.top() || top > limit.bottom()) return;
    const QRect corners(
        QPoint(pixelWithin(left, limit.left(), limit.right()), pixelWithin(top, limit.top(), limit.bottom())),
        QPoint(pixelWithin(right, limit.left(), limit.right()),
               pixelWithin(bottom, limit.top(), limit.bottom())));
    if (corners.width() == 1 || corners.height() == 1) { // flat: a line
        drawShape(
            corners.adjusted(-reach, -reach, reach, reach),
            [corners](QPainter& painter) { painter.drawLine(corners.topLeft(), corners.bottomRight()); },
            nullptr, color);
        return;
    }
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
    const double cx = toPixelPosition(x), cy = toPixelPosition(y);
    const double r = std::fabs(toPixelLength(radius));
    // Its extent, as well as its centre and radius, must be a single-precision number.
    constexpr double kSingleMax = std::numeric_limits<float>::max();
    const double extent = std::fabs(static_cast<double>(radius));
    if (2 * extent > kSingleMax || std::fabs(static_cast<double>(x)) + extent > kSingleMax ||
        std::fabs(static_cast<double>(y)) + extent > kSingleMax)
        throw Failure("figure too large");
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
    if (r == 0) return;
    const int reach = drawWidth_ / 2 + 2;
    const QRectF limit = QRectF(image_.rect()).adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1);
    if (cx + rx < limit.left() || cx - rx > limit.right() || cy + ry < limit.top() ||
        cy - ry > limit.bottom())
        return; // wholly beside the canvas
    // A one-pixel outline takes the pixels whose middle row or column the curve crosses; a figure
    // smaller than a pixel about a pixel's corner crosses none, and shows as the dot at its centre.
    if (drawWidth_ <= 1 && rx < 0.5 && ry < 0.5) {
        drawDot(QPoint(static_cast<int>(cx), static_cast<int>(cy)), color);
        return;
    }
    drawEllipse({cx, cy, rx, ry}, color);
}

void Canvas::drawEllipse(const PixelEllipse& e, QRgb color) {
    // Only the rows and columns of the image are worked out: what lies beyond cannot show.
    const auto [top, bottom] = ellipseRows(e, drawWidth_);
    const double reach = drawWidth_ / 2.0 + 1;
    // Cut to just beyond the image, where the figure's edges cannot show.
    const QRectF frame = QRectF(image_.rect()).adjusted(-1, -1, 1, 1);
    const QRect area(QPoint(pixelWithin(std::floor(e.cx - e.rx - reach), frame.left(), frame.right()),
                            pixelWithin(top, frame.top(), frame.bottom())),
                     QPoint(pixelWithin(std::ceil(e.cx + e.rx + reach), frame.left(), frame.right()),
                            pixelWithin(bottom, frame.top(), frame.bottom())));
    const QRect bounds = area & image_.rect();
    if (bounds.isEmpty()) return;
    // The inside first, then the outline over it, as drawShape paints its mask.
    QImage mask = clearedMask(maskBuffer_, bounds.size());
    const auto put = [&](const PixelRun& run, int y, uchar value) {
        if (run.first > run.last) return;
        uchar* line = mask.scanLine(y - bounds.top());
        std::fill(line + (run.first - bounds.left()), line + (run.last - bounds.left() + 1), value);
    };
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const EllipseRow row = ellipseRow(e, y, drawWidth_, bounds.left(), bounds.right());
        if (fillStyle_ != kFillTransparent) put(row.inside, y, kMaskInside);
        for (const PixelRun& run : row.outline)
            put(run, y, kMaskEdge);
    }
    paintMask(bounds, mask, color);
}

void Canvas::setPoint(float x, float y, std::optional<ColorValue> color) {
    const QPoint at(toPixel(x), toPixel(y));
    drawDot(at, toQColor(color.value_or(fore_)).rgb());
}

void Canvas::floodFill(float x, float y) {
    const int sx = toPixel(x), sy = toPixel(y);
    const int width = size_.width(), height = size_.height();
    if (sx < 0 || sy < 0 || sx >= width || sy >= height || fillStyle_ == kFillTransparent) return;
    const QRgb fill = toQColor(fillColor_).rgb();
    const auto rowOf = [this](int py) { return reinterpret_cast<QRgb*>(image_.scanLine(py)); };
    const QRgb target = rowOf(sy)[sx] & 0xFFFFFF;

    // Scan-line fill over a map of the pixels taken, so that a fill colour equal to the area's
    // colour (or a hatch that leaves pixels unchanged) still ends. The seeds live on our own
    // stack: one per run of open pixels, never one call per pixel.
    const std::size_t stride = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> taken(stride * static_cast<std::size_t>(height));
    const auto takenRow = [&](int py) { return taken.data() + static_cast<std::size_t>(py) * stride; };
    const auto open = [&](const QRgb* row, const std::uint8_t* mark, int px) {
        return mark[px] == 0 && (row[px] & 0xFFFFFF) == target;
    };
    std::vector<QPoint> seeds{{sx, sy}};
    int top = sy, bottom = sy, left = sx, right = sx;
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int py = seed.y();
        const QRgb* row = rowOf(py);
        std::uint8_t* mark = takenRow(py);
        if (!open(row, mark, seed.x())) continue;
        int from = seed.x(), to = seed.x();
        while (from > 0 && open(row, mark, from - 1))
            --from;
        while (to < width - 1 && open(row, mark, to + 1))
            ++to;
        std::fill(mark + from, mark + to + 1, std::uint8_t{1});
        top = std::min(top, py), bottom = std::max(bottom, py);
        left = std::min(left, from), right = std::max(right, to);
        for (const int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= height) continue;
            const QRgb* nextRow = rowOf(ny);
            const std::uint8_t* nextMark = takenRow(ny);
            bool inRun = false;
            for (int px = from; px <= to; ++px) {
                const bool isOpen = open(nextRow, nextMark, px);
                if (isOpen && !inRun) seeds.emplace_back(px, ny);
                inRun = isOpen;
            }
        }
    }
    const bool solid = fillStyle_ == kFillSolid;
    for (int py = top; py <= bottom; ++py) {
        QRgb* row = rowOf(py);
        uchar* drawn = drawn_.scanLine(py);
        const std::uint8_t* mark = takenRow(py);
        for (int px = left; px <= right; ++px)
            if (mark[px] != 0 && (solid || hatchCovers(fillStyle_, px, py))) {
                row[px] = fill;
                drawn[px] = 1;
            }
    }
    changed(QRect(QPoint(left, top), QPoint(right, bottom)));
}

} // namespace plovix
