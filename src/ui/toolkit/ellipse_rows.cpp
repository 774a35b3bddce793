// The rows of an ellipse far larger than the canvas: its inside, a one-pixel outline, and a wide
// outline as the pixels within half the pen's width of the curve.
#include "ui/toolkit/ellipse_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace plovix {

namespace {

// A run of whole pixels as doubles, before it is cut to the image: its ends may lie far beyond.
struct Span {
    double first = 1, last = 0;
    bool empty() const { return !(first <= last); }
};

// The whole numbers from `from` to `to`.
Span wholeBetween(double from, double to) {
    return {std::ceil(from), std::floor(to)};
}

PixelRun cut(Span span, int left, int right) {
    if (span.empty()) return {};
    const double first = std::max<double>(span.first, left), last = std::min<double>(span.last, right);
    if (first > last) return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

// The pixels of `wide` that `narrow`, which lies within it, leaves: up to two runs.
std::pair<Span, Span> without(Span wide, Span narrow) {
    if (narrow.empty()) return {wide, {}};
    return {{wide.first, narrow.first - 1}, {narrow.last + 1, wide.last}};
}

// The extreme value of f over [a, b]: its two ends and the result of a golden-section search, which
// finds the extreme of a function with one hump, and otherwise a value that the ends bound.
template <class F> double extreme(F f, double a, double b, bool largest) {
    const auto better = [largest](double u, double v) { return largest ? std::max(u, v) : std::min(u, v); };
    const auto isBetter = [largest](double u, double v) { return largest ? u > v : u < v; };
    double best = better(f(a), f(b));
    constexpr double kGolden = 0.3819660112501051; // 2 - the golden ratio
    double c = a + kGolden * (b - a), d = b - kGolden * (b - a);
    double fc = f(c), fd = f(d);
    // Each step keeps 0.618 of the interval: 60 steps take a pen's width far below a millionth.
    for (int step = 0; step < 60 && c < d; ++step) {
        if (isBetter(fc, fd)) {
            b = d, d = c, fd = fc;
            c = a + kGolden * (b - a);
            fc = f(c);
        } else {
            a = c, c = d, fc = fd;
            d = b - kGolden * (b - a);
            fd = f(d);
        }
    }
    return better(best, better(fc, fd));
}

// The one-pixel outline of row y: the pixels whose middle row the curve crosses (the ends of the
// row's span), and those whose middle column it crosses, seen as the top or bottom of a column
// lying within [y - 0.5, y + 0.5].
void thinOutline(const PixelEllipse& e, double y, std::array<Span, 6>& runs) {
    const auto pixelsAt = [&e](double at) {
        const auto [left, right] = e.rowSpan(at);
        return wholeBetween(left, right);
    };
    if (const auto [left, right] = e.rowSpan(y); left <= right) {
        runs[0] = wholeBetween(std::floor(left + 0.5), std::floor(left + 0.5));
        runs[1] = wholeBetween(std::floor(right + 0.5), std::floor(right + 0.5));
    }
    // A column whose top lies in the row is inside at the row's lower edge (or at the middle, when
    // that lies above it) but not at its upper edge; the bottom the other way round.
    if (y - 0.5 <= e.cy)
        std::tie(runs[2], runs[3]) = without(pixelsAt(std::min(y + 0.5, e.cy)), pixelsAt(y - 0.5));
    if (y + 0.5 >= e.cy)
        std::tie(runs[4], runs[5]) = without(pixelsAt(std::max(y - 0.5, e.cy)), pixelsAt(y + 0.5));
}

// The wide outline at height y: the points within h of the curve, which are those within h of the
// ellipse's inside less those inside whose distance to the edge is more than h. A disc of radius h
// about (x, y) lies in the ellipse when each of its chords lies in the ellipse's chord at the same
// height; it meets the ellipse when one of them meets it. Both give an extreme of the ellipse's
// edge at y + dy, moved by the disc's half chord sqrt(h^2 - dy^2), over dy in [-h, h].
void wideOutline(const PixelEllipse& e, double y, double h, std::array<Span, 6>& runs) {
    const double top = e.cy - e.ry, bottom = e.cy + e.ry;
    const auto chord = [h](double dy) { return std::sqrt(std::max(0.0, (h - dy) * (h + dy))); };
    const auto edges = [&](double dy) { return e.rowSpan(std::clamp(y + dy, top, bottom)); };
    const double from = std::max(-h, top - y), to = std::min(h, bottom - y);
    if (!(from <= to)) return;
    // The edge plus the half chord has one hump, and by symmetry the same dy makes both sides
    // extreme; the two sides are worked out apart so that each keeps its own precision.
    const double outerRight =
        extreme([&](double dy) { return edges(dy).second + chord(dy); }, from, to, true);
    const double outerLeft = extreme([&](double dy) { return edges(dy).first - chord(dy); }, from, to, false);
    if (!(y - h > top && y + h < bottom)) {
        runs[0] = wholeBetween(outerLeft - 0.5, outerRight - 0.5);
        return;
    }
    // The edge less the half chord may have two humps where the curve bends more sharply than the
    // pen is wide. Its second derivative is -rx / (ry^2 u^1.5) + h^2 / (h^2 - dy^2)^1.5, with
    // u = (a + dy)(b - dy) / ry^2, a = y - top and b = bottom - y: so it is convex where the
    // quadratic g(dy) = k (a + dy)(b - dy) - m (h^2 - dy^2) is not negative, with k = h^(4/3) /
    // ry^(2/3) and m = rx^(2/3), and has one hump at most between the roots of g and beside them.
    const double a = y - top, b = bottom - y;
    const double k = std::pow(h, 4.0 / 3.0) / std::cbrt(e.ry * e.ry), m = std::cbrt(e.rx * e.rx);
    const double c2 = m - k, c1 = k * (b - a), c0 = k * a * b - m * h * h;
    // The roots that lie inside cut [-h, h] into pieces; a root outside stays at h and cuts nothing.
    std::array<double, 4> cuts{-h, h, h, h};
    const auto keep = [h](double root) { return root > -h && root < h ? root : h; };
    if (c2 != 0) {
        const double disc = c1 * c1 - 4 * c2 * c0;
        if (disc > 0) {
            const double q = -0.5 * (c1 + std::copysign(std::sqrt(disc), c1));
            cuts[1] = keep(q / c2);
            if (q != 0) cuts[2] = keep(c0 / q);
        }
    } else if (c1 != 0) {
        cuts[1] = keep(-c0 / c1);
    }
    std::sort(cuts.begin(), cuts.end());
    double innerRight = std::numeric_limits<double>::infinity();
    double innerLeft = -innerRight;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double p = cuts[i], q = cuts[i + 1];
        innerRight = std::min(innerRight,
                              extreme([&](double dy) { return edges(dy).second - chord(dy); }, p, q, false));
        innerLeft =
            std::max(innerLeft, extreme([&](double dy) { return edges(dy).first + chord(dy); }, p, q, true));
    }
    if (!(innerLeft < innerRight)) {
        runs[0] = wholeBetween(outerLeft - 0.5, outerRight - 0.5);
        return;
    }
    // Pixels whose middle lies strictly between the inner ends are more than h from the curve.
    const Span hole{std::floor(innerLeft - 0.5) + 1, std::ceil(innerRight - 0.5) - 1};
    std::tie(runs[0], runs[1]) = without(wholeBetween(outerLeft - 0.5, outerRight - 0.5), hole);
}

} // namespace

std::pair<double, double> PixelEllipse::rowSpan(double y) const {
    if (ry == 0) return y == cy ? std::pair{cx - rx, cx + rx} : std::pair{1.0, 0.0};
    // The figure may reach far beyond the canvas, so the differences that matter are taken between
    // numbers near the canvas: the row's distances to the top and the bottom, and each end from
    // whichever lies nearer, the centre or that side's extreme point.
    const double across = (y - (cy - ry)) * ((cy + ry) - y);
    if (!(across >= 0)) return {1, 0};
    const double s = std::sqrt(across) / ry; // sqrt(1 - v^2)
    const double v = (y - cy) / ry;
    const double half = rx * s, inset = rx * v * v / (1 + s); // inset = rx - half
    const double left = std::fabs(cx - rx) < std::fabs(cx) ? (cx - rx) + inset : cx - half;
    const double right = std::fabs(cx + rx) < std::fabs(cx) ? (cx + rx) - inset : cx + half;
    return {left, right};
}

EllipseRow ellipseRow(const PixelEllipse& e, int y, int penWidth, int left, int right) {
    EllipseRow row;
    const double middle = y + 0.5;
    const auto [first, last] = e.rowSpan(middle);
    row.inside = cut(wholeBetween(first - 0.5, last - 0.5), left, right);
    std::array<Span, 6> runs{};
    if (penWidth <= 1)
        thinOutline(e, y, runs);
    else
        wideOutline(e, middle, penWidth / 2.0, runs);
    for (std::size_t i = 0; i < runs.size(); ++i)
        row.outline[i] = cut(runs[i], left, right);
    return row;
}

std::pair<double, double> ellipseRows(const PixelEllipse& e, int penWidth) {
    const double reach = penWidth <= 1 ? 1 : penWidth / 2.0 + 1;
    return {std::floor(e.cy - e.ry - reach), std::ceil(e.cy + e.ry + reach)};
}

} // namespace plovix
