// Twips to pixels, and colour values.
#include <gtest/gtest.h>

#include "expr/failure.h"
#include "ui/toolkit/units.h"

namespace plovix {
namespace {

TEST(Twips, RoundToNearestPixelHalvesUp) {
    struct Case {
        double twips;
        int pixels;
    };
    for (const Case c : {Case{0, 0}, Case{7, 0}, Case{7.5, 1}, Case{15, 1}, Case{3052.5, 204},
                         Case{652.5, 44}, Case{-7.5, 0}, Case{-7.6, -1}, Case{15360, 1024}})
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(Twips, RectanglesAbutEdgeByEdge) {
    // Two controls side by side in twips share their pixel edge.
    const QRect a = twipsRectToPixels(0, 0, 3052.5, 100);
    // Both edges are rounded from the same twips value 3052.5, so a ends at 0 + 204 and b starts
    // at 204.
    const QRect b = twipsRectToPixels(3052.5, 0, 100, 100);
    EXPECT_EQ(a.x() + a.width(), b.x());
    EXPECT_EQ(a.width(), 204);
}

TEST(Twips, ValuesBeyondAnyScreenFail) {
    // A pixel count this large cannot be held, so the conversion throws instead of wrapping.
    EXPECT_THROW(twipsToPixels(1e30), Failure);
    EXPECT_THROW(twipsToPixels(std::numeric_limits<double>::infinity()), Failure);
}

TEST(ColorValues, RoundTripAndRange) {
    EXPECT_EQ(formatColor(rgbValue(128, 0, 128)), "#800080");
    // Red sits in the low byte: 128 + 0·256 + 128·65536 = 8388736.
    EXPECT_EQ(rgbValue(128, 0, 128), 8388736);
    EXPECT_EQ(fromQColor(toQColor(rgbValue(1, 2, 3))), rgbValue(1, 2, 3));
    // Only 0 to 16777215 (24 bits) are colours.
    EXPECT_THROW(toQColor(-1), Failure);
    EXPECT_THROW(toQColor(16777216), Failure);
}

} // namespace
} // namespace plovix
