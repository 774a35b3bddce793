// The rows of large ellipses against the true shape: the distance of each pixel to the curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "ui/toolkit/ellipse_rows.h"

namespace plovix {
namespace {

// The distance from (x, y) to the curve of the ellipse with semi-axes a and b about the origin,
// by bisection on the closest point's parameter (D. Eberly, "Distance from a Point to an
// Ellipse"): slow, and sure.
double distanceToCurve(double a, double b, double x, double y) {
    x = std::fabs(x), y = std::fabs(y);
    if (a < b) std::swap(a, b), std::swap(x, y);
    if (y > 0 && x > 0) {
        const double z0 = x / a, z1 = y / b, ratio = (a / b) * (a / b);
        if (z0 * z0 + z1 * z1 == 1) return 0;
        const double n0 = ratio * z0;
        double s0 = z1 - 1, s1 = z0 * z0 + z1 * z1 < 1 ? 0 : std::hypot(n0, z1) - 1, s = 0;
        for (int i = 0; i < 5000; ++i) {
            s = (s0 + s1) / 2;
            if (s == s0 || s == s1) break;
            const double g = (n0 / (s + ratio)) * (n0 / (s + ratio)) + (z1 / (s + 1)) * (z1 / (s + 1)) - 1;
            (g > 0 ? s0 : s1) = s;
        }
        return std::hypot(ratio * x / (s + ratio) - x, y / (s + 1) - y);
    }
    if (y > 0) return std::fabs(y - b);
    if (a * x < a * a - b * b) {
        const double cx = a * a * x / (a * a - b * b);
        return std::hypot(cx - x, b * std::sqrt(1 - (cx / a) * (cx / a)));
    }
    return std::fabs(x - a);
}

using Pixels = std::set<std::pair<int, int>>;
constexpr int kWidth = 120, kHeight = 90;

struct Drawn {
    Pixels inside, outline;
};

Drawn draw(const PixelEllipse& e, int penWidth) {
    Drawn d;
    for (int y = 0; y < kHeight; ++y) {
        const EllipseRow row = ellipseRow(e, y, penWidth, 0, kWidth - 1);
        for (int x = row.inside.first; x <= row.inside.last; ++x)
            d.inside.insert({x, y});
        for (const PixelRun& run : row.outline)
            for (int x = run.first; x <= run.last; ++x)
                d.outline.insert({x, y});
    }
    return d;
}

struct Case {
    const char* name;
    PixelEllipse e;
    int penWidth;
};

// Ellipses that cross a 120 x 90 image, some far larger than it, with pens wider and narrower
// than the curve's bend.
const Case kCases[] = {
    {"small", {60, 45, 40, 25}, 10},
    {"pen wider than the bend at the ends", {60, 45, 50, 4}, 14},
    {"tall and thin", {60, 45, 3, 200}, 9},
    {"tip of a long oval", {60, 70 - 1e5, 1000, 1e5}, 40},
    {"edge of a circle 3e8 wide", {60 - 333333333.0, 45, 333333333.0, 333333333.0}, 30},
    {"top of a circle 4e6 wide", {60, 45 + 4.1e6, 4.1e6, 4.1e6}, 50},
    {"thinner than a pixel", {60, 45, 4e6, 0.0017}, 4},
    {"wider pen than the image", {60 + 5e5, 45, 5e5, 5e5}, 32767},
};

// A wide pen covers exactly the pixels whose middle lies within half its width of the curve, and
// the inside exactly those whose middle lies inside the ellipse.
TEST(EllipseRows, WidePensCoverThePixelsWithinHalfTheirWidthOfTheCurve) {
    for (const Case& c : kCases) {
        const PixelEllipse& e = c.e;
        const Drawn d = draw(e, c.penWidth);
        const double h = c.penWidth / 2.0;
        int onCurve = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double px = x + 0.5 - e.cx, py = y + 0.5 - e.cy;
                const double distance = distanceToCurve(e.rx, e.ry, px, py);
                if (std::fabs(distance - h) > 1e-6) {
                    ASSERT_EQ(d.outline.contains({x, y}), distance < h) << c.name << " at " << x << "," << y;
                }
                onCurve += distance < h;
                const double v = (px / e.rx) * (px / e.rx) + (py / e.ry) * (py / e.ry);
                if (std::fabs(v - 1) > 1e-6) {
                    ASSERT_EQ(d.inside.contains({x, y}), v < 1) << c.name << " at " << x << "," << y;
                }
            }
        EXPECT_GT(onCurve, 0) << c.name; // the case shows something
    }
}

// A one-pixel outline takes the pixels whose point (x, y) the curve passes close by, and leaves no
// gap: each pixel it passes within a third of a pixel is taken.
TEST(EllipseRows, ThinOutlineFollowsTheCurveWithoutGaps) {
    for (const Case& c : kCases) {
        const PixelEllipse& e = c.e;
        const Drawn d = draw(e, 1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double distance = distanceToCurve(e.rx, e.ry, x - e.cx, y - e.cy);
                if (d.outline.contains({x, y})) {
                    ASSERT_LE(distance, 0.75) << c.name << " at " << x << "," << y;
                } else if (std::min(e.rx, e.ry) > 2) { // a curve that bends within a pixel may pass it
                    ASSERT_GT(distance, 0.34) << c.name << " at " << x << "," << y;
                }
            }
    }
    // A sliver thinner than a pixel shows as one row.
    const Drawn sliver = draw({60, 45, 4e6, 0.0017}, 1);
    for (int x = 0; x < kWidth; ++x)
        EXPECT_TRUE(sliver.outline.contains({x, 45})) << x;
    EXPECT_EQ(sliver.outline.size(), static_cast<std::size_t>(kWidth));
}

TEST(EllipseRows, RowsReachAsFarAsThePen) {
    const PixelEllipse e{60, 45, 30, 20};
    EXPECT_EQ(ellipseRows(e, 1), (std::pair{24.0, 66.0}));
    EXPECT_EQ(ellipseRows(e, 10), (std::pair{19.0, 71.0}));
    // Nothing beyond them, with a pen wider than the ellipse.
    for (const int y : {18, 72}) {
        const EllipseRow row = ellipseRow(e, y, 10, 0, kWidth - 1);
        EXPECT_GT(row.inside.first, row.inside.last);
        for (const PixelRun& run : row.outline)
            EXPECT_GT(run.first, run.last) << y;
    }
}

} // namespace
} // namespace plovix
