// The rows of an ellipse of any size: its inside, a one-pixel outline, and a wide outline as the
// pixels within half the pen's width of the curve.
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

// The one-pixel outline of row y, which spans the heights y to y + 1: the pixels in which the
// curve crosses their middle row (the ends of the span at y + 0.5, a crossing on a pixel's edge
// taking the pixel beyond it), and those whose middle column it crosses within the row, seen as
// the top or the bottom of a column.
void thinOutline(const PixelEllipse& e, double y, std::array<Span, 6>& runs) {
    // The columns whose middle lies inside the ellipse at height `at`.
    const auto columnsAt = [&e](double at) {
        const auto [left, right] = e.rowSpan(at);
        return wholeBetween(left - 0.5, right - 0.5);
    };
    if (const auto [left, right] = e.rowSpan(y + 0.5); left <= right) {
        runs[0] = {std::ceil(left) - 1, std::ceil(left) - 1};
        runs[1] = {std::floor(right), std::floor(right)};
    }
    // A column whose top lies in the row is inside at the row's lower edge (or at the middle, when
    // that lies above it) but not at its upper edge; the bottom the other way round.
    if (y <= e.cy) std::tie(runs[2], runs[3]) = without(columnsAt(std::min(y + 1, e.cy)), columnsAt(y));
    if (y + 1 >= e.cy) std::tie(runs[4], runs[5]) = without(columnsAt(std::max(y, e.cy)), columnsAt(y + 1));
}

// The pen's pixels in a row: those whose middle lies from outerLeft to outerRight, less those whose
// middle lies strictly between innerLeft and innerRight (more than the pen's half width from the
// curve); none are taken out when innerLeft is not below innerRight.
void bandRuns(double outerLeft, double outerRight, double innerLeft, double innerRight,
              std::array<Span, 6>& runs) {
    const Span band = wholeBetween(outerLeft - 0.5, outerRight - 0.5);
    if (!(innerLeft < innerRight)) {
        runs[0] = band;
        return;
    }
    const Span hole{std::floor(innerLeft - 0.5) + 1, std::ceil(innerRight - 0.5) - 1};
    std::tie(runs[0], runs[1]) = without(band, hole);
}

// The wide outline of a circle at height y: the points within h of it lie between the circles of
// radius r + h and r - h about its centre.
void ringOutline(const PixelEllipse& e, double y, double h, std::array<Span, 6>& runs) {
    const auto [outerLeft, outerRight] = e.rowSpan(y, h);
    if (!(outerLeft <= outerRight)) return;
    if (!(h < e.rx)) return bandRuns(outerLeft, outerRight, 0, 0, runs);
    const auto [innerLeft, innerRight] = e.rowSpan(y, -h);
    bandRuns(outerLeft, outerRight, innerLeft, innerRight, runs);
}

// Half the width, at height v from the middle, of the curve that runs at distance |g| outside
// (g > 0) or inside (g < 0) the ellipse with semi-axes a and b, along its normals:
// (a cos t, b sin t) + g n(t), whose height sin t (b + g a / L), L = |(b cos t, a sin t)|, rises
// with t on [lo, hi] within [0, pi/2]. Newton's method on t, kept within its bracket by halving.
double offsetHalfWidth(double a, double b, double g, double v, double lo, double hi) {
    double t = std::asin(std::clamp(v / (b + g), -1.0, 1.0));
    if (!(t > lo && t < hi)) t = lo + (hi - lo) / 2;
    for (int step = 0; step < 100; ++step) {
        const double sine = std::sin(t), cosine = std::cos(t);
        const double l = std::sqrt(b * b * cosine * cosine + a * a * sine * sine);
        const double f = sine * (b + g * a / l) - v;
        if (f == 0) break;
        (f < 0 ? lo : hi) = t;
        // The slope of the height: b cos t (1 + g a b / L^3).
        const double slope = b * cosine * (1 + g * a * b / (l * l * l));
        double next = t - f / slope;
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        if (std::fabs(next - t) <= 2 * std::numeric_limits<double>::epsilon() * t) break;
        t = next;
    }
    const double cosine = std::cos(t), sine = std::sin(t);
    return cosine * (a + g * b / std::sqrt(b * b * cosine * cosine + a * a * sine * sine));
}

// The wide outline at height y of an ellipse of moderate size, from the two curves that run at
// distance h outside and inside it along its normals. The inner curve crosses itself near the
// ends of the long axis where the ellipse bends more sharply than h (radius of curvature L^3 / ab
// below h): there the points farther than h from the edge end in a corner on the axis, at the
// parameter where the inner curve meets it.
void offsetOutline(const PixelEllipse& e, double y, double h, std::array<Span, 6>& runs) {
    const double a = e.rx, b = e.ry, v = std::fabs(y - e.cy);
    if (v > b + h) return;
    constexpr double kQuarter = 1.5707963267948966;
    const double outer = offsetHalfWidth(a, b, h, v, 0, kQuarter);
    if (!(h < std::min(a, b))) return bandRuns(e.cx - outer, e.cx + outer, 0, 0, runs);
    double lo = 0, hi = kQuarter, top = b - h;
    if (a > b && h * a > b * b) {
        lo = std::asin(std::sqrt(std::clamp((h * h * a * a / (b * b) - b * b) / (a * a - b * b), 0.0, 1.0)));
    } else if (a < b && h * b > a * a) {
        hi = std::acos(std::sqrt(std::clamp((h * h * b * b / (a * a) - a * a) / (b * b - a * a), 0.0, 1.0)));
        top = std::sin(hi) * (b - a * a / b);
    }
    if (!(v < top)) return bandRuns(e.cx - outer, e.cx + outer, 0, 0, runs);
    const double inner = offsetHalfWidth(a, b, -h, v, lo, hi);
    bandRuns(e.cx - outer, e.cx + outer, e.cx - inner, e.cx + inner, runs);
}

// The wide outline at height y of any ellipse, by search: the points within h of the curve, which
// are those within h of the ellipse's inside less those inside whose distance to the edge is more
// than h. A disc of radius h about (x, y) lies in the ellipse when each of its chords lies in the
// ellipse's chord at the same height; it meets the ellipse when one of them meets it. Both give an
// extreme of the ellipse's edge at y + dy, moved by the disc's half chord sqrt(h^2 - dy^2), over dy
// in [-h, h].
void searchedOutline(const PixelEllipse& e, double y, double h, std::array<Span, 6>& runs) {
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
    if (!(y - h > top && y + h < bottom)) return bandRuns(outerLeft, outerRight, 0, 0, runs);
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
    bandRuns(outerLeft, outerRight, innerLeft, innerRight, runs);
}

// The wide outline at height y: a circle by its two rings, an ellipse of moderate size by its two
// offset curves, and any other by search, which keeps its precision at every size and aspect.
void wideOutline(const PixelEllipse& e, double y, double h, std::array<Span, 6>& runs) {
    // Up to this size in pixels and down to this aspect, the ends that the offset curves give lie
    // within 1e-8 pixels of the pen's edge, measured against the exact distance to the curve. A
    // thinner ellipse packs the rows of its ends into too little of the parameter's range.
    constexpr double kOffsetSize = 65536, kOffsetAspect = 1e-3;
    const double longer = std::max(e.rx, e.ry), shorter = std::min(e.rx, e.ry);
    if (e.rx == e.ry)
        ringOutline(e, y, h, runs);
    else if (longer + h <= kOffsetSize && shorter >= longer * kOffsetAspect)
        offsetOutline(e, y, h, runs);
    else
        searchedOutline(e, y, h, runs);
}

} // namespace

std::pair<double, double> PixelEllipse::rowSpan(double y, double grow) const {
    const double sx = rx + grow, sy = ry + grow;
    // The figure may reach far beyond the canvas, so the differences that matter are taken between
    // numbers near the canvas: the row's distances to the top and the bottom, and each end from
    // whichever lies nearer, the centre or that side's extreme point. The extremes are moved by
    // `grow` after they are found, so that a grow far smaller than the radius is kept.
    const double top = (cy - ry) - grow, bottom = (cy + ry) + grow;
    const double leftmost = (cx - rx) - grow, rightmost = (cx + rx) + grow;
    if (sy == 0) return y == cy ? std::pair{leftmost, rightmost} : std::pair{1.0, 0.0};
    const double across = (y - top) * (bottom - y);
    if (!(across >= 0)) return {1, 0};
    const double s = std::sqrt(across) / sy; // sqrt(1 - v^2)
    const double v = (y - cy) / sy;
    const double half = sx * s, inset = sx * v * v / (1 + s); // inset = sx - half
    const double left = std::fabs(leftmost) < std::fabs(cx) ? leftmost + inset : cx - half;
    const double right = std::fabs(rightmost) < std::fabs(cx) ? rightmost - inset : cx + half;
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
