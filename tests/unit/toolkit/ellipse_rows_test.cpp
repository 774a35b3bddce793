// The rows of ellipses of every size against the true shape: the distance of each pixel to the curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "ellipse_oracle.h"
#include "ui/toolkit/ellipse_rows.h"

namespace plovix {
namespace {

using test::distanceToCurve;
using test::ellipseLevel;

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

// Ellipses that cross a 120 x 90 image, from smaller than a pixel to far larger than the image,
// with pens wider and narrower than the curve's bend, and wider than the figure. Circles, ellipses
// up to 65536 pixels and ellipses beyond are each worked out their own way: the cases around that
// size show that the ways agree with the true shape on both sides.
const Case kCases[] = {
    {"small", {60, 45, 40, 25}, 10},
    {"small circle", {60, 45, 20, 20}, 9},
    {"pen wider than the bend at the ends", {60, 45, 50, 4}, 14},
    {"pen wider than the bend at the top and bottom", {60, 45, 7, 40}, 11},
    {"pen wider than the bend, a wide hole", {60, 45, 40, 12}, 10},
    {"tall and thin", {60, 45, 3, 200}, 9},
    {"pen wider than a circle", {60, 45, 3, 3}, 40},
    {"pen wider than an oval", {60, 45, 30, 6}, 100},
    {"smaller than a pixel", {60, 45, 0.3, 0.2}, 7},
    {"oval 8192 by 0.2, its tip", {90 - 8192, 45, 8192, 0.2}, 50},
    {"circle 8192 crossing at 22.5 degrees", {60 - 7568, 45 + 3135, 8192, 8192}, 50},
    {"oval 6000 by 3000 crossing at 67.5 degrees", {60 - 2296, 45 + 2772, 6000, 3000}, 3},
    {"oval just within 65536", {100 - 65500, 45, 65500, 30}, 20},
    {"oval just beyond 65536", {100 - 65530, 45, 65530, 30}, 20},
    {"oval at the thinnest of its kind", {100 - 60000, 45, 60000, 60.1}, 6},
    {"oval thinner than that", {100 - 60000, 45, 60000, 59.9}, 6},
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
                const double v = ellipseLevel(e.rx, e.ry, px, py);
                if (std::fabs(v - 1) > 1e-6) {
                    ASSERT_EQ(d.inside.contains({x, y}), v < 1) << c.name << " at " << x << "," << y;
                }
            }
        EXPECT_GT(onCurve, 0) << c.name; // the case shows something
    }
}

// A one-pixel outline takes pixels whose middle lies within half a pixel of the curve, and leaves
// no gap: each pixel whose middle it passes within a third of a pixel is taken.
TEST(EllipseRows, ThinOutlineFollowsTheCurveWithoutGaps) {
    for (const Case& c : kCases) {
        const PixelEllipse& e = c.e;
        const Drawn d = draw(e, 1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double distance = distanceToCurve(e.rx, e.ry, x + 0.5 - e.cx, y + 0.5 - e.cy);
                if (d.outline.contains({x, y})) {
                    ASSERT_LE(distance, 0.5 + 1e-6) << c.name << " at " << x << "," << y;
                } else if (std::min(e.rx, e.ry) > 2) { // a curve that bends within a pixel may pass it
                    ASSERT_GT(distance, 0.34) << c.name << " at " << x << "," << y;
                }
            }
    }
    // A sliver thinner than a pixel along the edge between two rows shows as both rows.
    const Drawn sliver = draw({60, 45, 4e6, 0.0017}, 1);
    for (int x = 0; x < kWidth; ++x) {
        EXPECT_TRUE(sliver.outline.contains({x, 44})) << x;
        EXPECT_TRUE(sliver.outline.contains({x, 45})) << x;
    }
    EXPECT_EQ(sliver.outline.size(), static_cast<std::size_t>(2 * kWidth));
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
