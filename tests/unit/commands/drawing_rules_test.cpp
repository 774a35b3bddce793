// The pure rules of the drawing commands: the colour remainder and the swatch index, the scaled
// whole lengths of DOT and CIRCLE, and the points of the rotated ellipse in single precision.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "commands/colour_commands.h"
#include "commands/command_values.h"
#include "commands/figures.h"
#include "expr/failure.h"

namespace plovix::test {
namespace {

TEST(DrawingRules, ColourRemainderAndSwatchIndex) {
    struct Case {
        double n;
        std::optional<int> remainder, swatch; // nullopt: the step fails
    };
    const Case cases[] = {
        {17, 1, std::nullopt},
        {4.5, 4, 4},
        {5.5, 6, 6},
        {2.5, 2, 2},
        {15, 15, 15},
        {15.5, 0, std::nullopt},
        {31.5, 0, std::nullopt},
        {-0.5, 0, 0},
        {-1, -1, std::nullopt},
        {-16, 0, std::nullopt},
        {-17, -1, std::nullopt},
        {40000, 0, std::nullopt},
        {3e9, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<int> remainder, swatch;
        skipping([&] { remainder = colorRemainder(c.n); });
        skipping([&] { swatch = swatchIndex(c.n); });
        EXPECT_EQ(remainder, c.remainder) << c.n;
        EXPECT_EQ(swatch, c.swatch) << c.n;
    }
}

TEST(DrawingRules, ScaledWholeLengthKeepsWhatItWasWhenAConversionFails) {
    struct Case {
        double value, resolution;
        int twips;
    };
    const Case cases[] = {
        {3, 50, 150},   {1.5, 50, 100}, {2.5, 50, 100},
        {3.5, 50, 200}, {-2, 50, -100}, {700, 50, 700}, // scaled beyond 16 bits: the whole value, unscaled
        {1e6, 50, 0},                                   // not even a 16-bit whole number: 0
        {0.5, 50, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaledWhole16(c.value, c.resolution), c.twips) << c.value;
}

TEST(DrawingRules, EllipseHasExactlyFiftySegmentsAndCloses) {
    for (const float angle : {0.0f, 30.0f, 90.0f, -45.0f}) {
        const auto points = ellipsePoints(1000, 2000, 200, 100, angle);
        ASSERT_EQ(points.size(), 51u) << angle;
        EXPECT_NEAR(points.back().x, points.front().x, 0.01) << angle;
        EXPECT_NEAR(points.back().y, points.front().y, 0.01) << angle;
    }
    // The loop's last step takes t just past 2 pi only in single precision.
    float t = 0;
    int steps = 0;
    while (t < 6.2831853f) {
        t += 6.2831853f / 50;
        ++steps;
    }
    EXPECT_EQ(steps, 50);
    EXPECT_FLOAT_EQ(t, 6.2831874f);
}

TEST(DrawingRules, EllipseStartsOnItsFirstSemiAxisTurnedCounterClockwise) {
    struct Case {
        float angle, x, y; // the first point
    };
    for (const Case& c :
         {Case{0, 1200, 2000}, Case{90, 1000, 1800}, Case{180, 800, 2000}, Case{-90, 1000, 2200}}) {
        const auto points = ellipsePoints(1000, 2000, 200, 100, c.angle);
        EXPECT_NEAR(points.front().x, c.x, 0.01) << c.angle;
        EXPECT_NEAR(points.front().y, c.y, 0.01) << c.angle;
    }
    // Unturned, every point lies on the ellipse with its semi-axes along the canvas's edges; a
    // quarter of the way round is the second semi-axis, below the centre (y grows downward).
    const auto points = ellipsePoints(1000, 2000, 200, 100, 0);
    for (const EllipsePoint& p : points)
        EXPECT_NEAR(std::pow((p.x - 1000) / 200, 2) + std::pow((p.y - 2000) / 100, 2), 1, 1e-4);
    EXPECT_NEAR(points[12].x, 1000 + 200 * std::cos(12 * 6.2831853 / 50), 0.01);
    EXPECT_GT(points[12].y, 2000 + 99);
}

} // namespace
} // namespace plovix::test
