// The canvas: raster drawing modes, fill styles, circles with aspect, flood fill, attributes.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ellipse_oracle.h"
#include "expr/failure.h"
#include "ui/toolkit/canvas.h"

namespace plovix {
namespace {

constexpr ColorValue kBack = rgbValue(0x5A, 0x96, 0xF0);
constexpr ColorValue kPen = rgbValue(0x0F, 0x33, 0xCC);

// #rrggbb of a colour value, as the canvas reads pixels back.
std::int64_t rgbOf(ColorValue value) {
    return static_cast<std::int64_t>(toQColor(value).rgb() & 0xFFFFFF);
}

class CanvasTest : public testing::Test {
protected:
    void SetUp() override {
        canvas.resize(QSize(100, 80));
        canvas.setBackColor(kBack);
        canvas.setForeColor(kPen);
    }
    // Twips of a pixel position.
    static float tw(int pixels) { return pixelsToTwips(pixels); }
    // A cleared canvas that measures in pixels, with a solid red inside and a pen `width` wide.
    void startFigure(int width = 1) {
        canvas.clear();
        canvas.setScaleMode(ScaleMode::Pixels);
        canvas.setFillColor(rgbValue(255, 0, 0));
        canvas.setFillStyle(kFillSolid);
        canvas.setDrawWidth(width);
    }
    std::set<std::pair<int, int>> changedPixels() const {
        std::set<std::pair<int, int>> result;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                if (canvas.pixel(x, y) != rgbOf(kBack)) result.insert({x, y});
        return result;
    }
    Canvas canvas;
};

TEST_F(CanvasTest, SixteenDrawModesCombinePenAndCanvas) {
    const std::uint32_t p = 0x0F33CC, d = 0x5A96F0; // pen and canvas as #rrggbb
    const std::function<std::uint32_t()> expected[16] = {
        [] { return 0u; },      [&] { return ~(p | d); }, [&] { return ~p & d; }, [&] { return ~p; },
        [&] { return p & ~d; }, [&] { return ~d; },       [&] { return p ^ d; },  [&] { return ~(p & d); },
        [&] { return p & d; },  [&] { return ~(p ^ d); }, [&] { return d; },      [&] { return ~p | d; },
        [&] { return p; },      [&] { return p | ~d; },   [&] { return p | d; },  [] { return 0xFFFFFFu; },
    };
    for (int mode = 1; mode <= 16; ++mode) {
        canvas.clear();
        canvas.setDrawMode(mode);
        canvas.line(tw(10), tw(10), tw(30), tw(10));
        EXPECT_EQ(canvas.pixel(20, 10), expected[mode - 1]() & 0xFFFFFF) << "mode " << mode;
        EXPECT_EQ(canvas.pixel(20, 12), rgbOf(kBack)) << "mode " << mode;
    }
}

TEST_F(CanvasTest, XorLineDrawnBackRestoresTheCanvas) {
    for (int width : {1, 4}) {
        canvas.clear();
        canvas.setDrawWidth(width);
        canvas.setDrawMode(kDrawXorPen);
        canvas.line(tw(10), tw(20), tw(63), tw(41));
        EXPECT_FALSE(changedPixels().empty());
        canvas.line(tw(63), tw(41), tw(10), tw(20));
        EXPECT_TRUE(changedPixels().empty()) << "width " << width;
    }
}

TEST_F(CanvasTest, LineIncludesBothEndsAndMovesTheCurrentPosition) {
    canvas.line(tw(5), tw(7), tw(25), tw(7));
    EXPECT_EQ(canvas.pixel(5, 7), rgbOf(kPen));
    EXPECT_EQ(canvas.pixel(25, 7), rgbOf(kPen));
    EXPECT_EQ(canvas.pixel(26, 7), rgbOf(kBack));
    EXPECT_EQ(changedPixels().size(), 21u);
    EXPECT_EQ(canvas.currentX(), tw(25));
    canvas.lineTo(tw(25), tw(30));
    EXPECT_EQ(canvas.pixel(25, 30), rgbOf(kPen));
    EXPECT_EQ(canvas.currentY(), tw(30));
}

TEST_F(CanvasTest, TwipsRoundToTheNearestPixel) {
    canvas.setPoint(22.4f, 37.5f); // 1.49 px, 2.5 px
    EXPECT_EQ(canvas.pixel(1, 3), rgbOf(kPen));
    EXPECT_EQ(changedPixels().size(), 1u);
    canvas.setScaleMode(ScaleMode::Pixels);
    canvas.setPoint(40, 50, rgbValue(255, 0, 0));
    EXPECT_EQ(canvas.point(40, 50), 0xFF0000);
    EXPECT_EQ(canvas.point(-1, 50), -1);
    EXPECT_EQ(canvas.point(100, 0), -1);
}

// Every fill style, told by the shape of what it paints inside a box.
TEST_F(CanvasTest, FillStylesPaintTheirPatternInside) {
    const QRect inside(21, 11, 39, 39); // the box's inside (corners 20,10 .. 60,50)
    const auto fillOf = [&](int style) {
        canvas.clear();
        canvas.setFillStyle(style);
        canvas.setFillColor(rgbValue(255, 0, 0));
        canvas.setForeColor(kPen);
        canvas.box(tw(20), tw(10), tw(60), tw(50));
        std::set<std::pair<int, int>> filled;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (canvas.pixel(x, y) == 0xFF0000) filled.insert({x, y});
        return filled;
    };
    const auto allWhere = [&](const std::function<bool(int, int)>& rule) {
        std::set<std::pair<int, int>> result;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (rule(x, y)) result.insert({x, y});
        return result;
    };
    const auto every8 = [](int v) { return ((v % 8) + 8) % 8 == 0; };
    EXPECT_EQ(fillOf(kFillSolid).size(), 39u * 39u);
    EXPECT_TRUE(fillOf(kFillTransparent).empty());
    EXPECT_EQ(fillOf(kFillHorizontal), allWhere([&](int, int y) { return every8(y); }));
    EXPECT_EQ(fillOf(kFillVertical), allWhere([&](int x, int) { return every8(x); }));
    EXPECT_EQ(fillOf(kFillUpwardDiagonal), allWhere([&](int x, int y) { return every8(x + y); }));
    EXPECT_EQ(fillOf(kFillDownwardDiagonal), allWhere([&](int x, int y) { return every8(x - y); }));
    EXPECT_EQ(fillOf(kFillCross), allWhere([&](int x, int y) { return every8(x) || every8(y); }));
    EXPECT_EQ(fillOf(kFillDiagonalCross),
              allWhere([&](int x, int y) { return every8(x + y) || every8(x - y); }));
    // The outline stays in the fore colour.
    fillOf(kFillSolid);
    EXPECT_EQ(canvas.pixel(20, 30), rgbOf(kPen));
    EXPECT_EQ(canvas.pixel(60, 10), rgbOf(kPen));
}

TEST_F(CanvasTest, FillTakesTheDrawingModeToo) {
    canvas.setDrawMode(kDrawXorPen);
    canvas.setFillStyle(kFillSolid);
    canvas.setFillColor(rgbValue(255, 255, 255));
    canvas.box(tw(20), tw(10), tw(60), tw(50));
    EXPECT_EQ(canvas.pixel(40, 30), ~static_cast<std::int64_t>(rgbOf(kBack)) & 0xFFFFFF);
    canvas.box(tw(20), tw(10), tw(60), tw(50));
    EXPECT_TRUE(changedPixels().empty());
}

TEST_F(CanvasTest, FlatBoxIsALine) {
    canvas.box(tw(10), tw(20), tw(30), tw(20));
    EXPECT_EQ(changedPixels().size(), 21u);
}

// The extent of what a circle painted: leftmost, rightmost, top and bottom pixel.
QRect extentOf(const std::set<std::pair<int, int>>& pixels) {
    QRect r;
    for (const auto& [x, y] : pixels)
        r |= QRect(x, y, 1, 1);
    return r;
}

TEST_F(CanvasTest, CircleAspectSetsTheSemiAxes) {
    struct Case {
        std::optional<float> aspect;
        int rx, ry; // expected semi-axes in pixels for radius 300 twips = 20 px
    };
    for (const Case c : {Case{std::nullopt, 20, 20}, Case{0.5f, 20, 10}, Case{1.0f, 20, 20},
                         Case{2.0f, 10, 20}, Case{4.0f, 5, 20}, Case{-0.5f, 20, 10}}) {
        canvas.clear();
        canvas.circle(tw(50), tw(40), 300, c.aspect);
        const QRect extent = extentOf(changedPixels());
        EXPECT_NEAR(extent.width() / 2.0, c.rx, 1.0) << (c.aspect ? *c.aspect : 0);
        EXPECT_NEAR(extent.height() / 2.0, c.ry, 1.0) << (c.aspect ? *c.aspect : 0);
        EXPECT_NEAR(extent.center().x(), 50, 1);
        EXPECT_NEAR(extent.center().y(), 40, 1);
    }
    // A negative radius or aspect draws as its size; radius 0 draws nothing, also with an aspect;
    // a radius too small to show is one dot.
    canvas.clear();
    canvas.circle(tw(50), tw(40), 300, 0.5f);
    const auto positive = changedPixels();
    canvas.clear();
    canvas.circle(tw(50), tw(40), -300, -0.5f);
    EXPECT_EQ(changedPixels(), positive);
    canvas.clear();
    canvas.circle(tw(50), tw(40), 0);
    canvas.circle(tw(50), tw(40), 0, 3.0f);
    canvas.circle(tw(50), tw(40), -0.0f, -0.5f);
    EXPECT_TRUE(changedPixels().empty());
    canvas.circle(tw(50), tw(40), 3);
    EXPECT_EQ(changedPixels(), (std::set<std::pair<int, int>>{{50, 40}}));
}

TEST_F(CanvasTest, CircleInsideFollowsFillStyle) {
    canvas.setFillColor(rgbValue(0, 255, 0));
    canvas.circle(tw(50), tw(40), 300);
    EXPECT_EQ(canvas.pixel(50, 40), rgbOf(kBack)); // transparent at start
    canvas.setFillStyle(kFillSolid);
    canvas.circle(tw(50), tw(40), 300);
    EXPECT_EQ(canvas.pixel(50, 40), 0x00FF00);
    EXPECT_EQ(canvas.pixel(50, 20), rgbOf(kPen)); // top of the outline
}

TEST_F(CanvasTest, FloodFillStopsAtOtherColoursAndDiagonalGaps) {
    canvas.setForeColor(rgbValue(255, 255, 255));
    canvas.box(tw(10), tw(10), tw(40), tw(40));
    // A diagonal wall inside the box: fill is 4-connected, so it does not pass between its pixels.
    canvas.line(tw(10), tw(40), tw(40), tw(10));
    canvas.setFillStyle(kFillSolid);
    canvas.setFillColor(rgbValue(255, 0, 0));
    canvas.setScaleMode(ScaleMode::Pixels);
    canvas.floodFill(15, 15);
    EXPECT_EQ(canvas.pixel(15, 15), 0xFF0000);
    EXPECT_EQ(canvas.pixel(11, 38), 0xFF0000);     // the same side of the wall
    EXPECT_EQ(canvas.pixel(38, 38), rgbOf(kBack)); // the other side
    EXPECT_EQ(canvas.pixel(10, 20), 0xFFFFFF);     // the outline keeps its colour
    EXPECT_EQ(canvas.pixel(5, 5), rgbOf(kBack));   // outside the box
    // Standing on the white outline fills the connected white pixels only.
    canvas.setFillColor(rgbValue(0, 0, 255));
    canvas.floodFill(10, 20);
    EXPECT_EQ(canvas.pixel(40, 40), 0x0000FF);
    EXPECT_EQ(canvas.pixel(25, 25), 0xFFFFFF); // the wall meets it only diagonally: not connected
    EXPECT_EQ(canvas.pixel(15, 15), 0xFF0000);
}

// On a maze of random walls the fill paints exactly the 4-connected area of the start pixel's
// colour, as a plain search over the pixels finds it, and nothing else.
TEST_F(CanvasTest, FloodFillPaintsExactlyTheConnectedArea) {
    constexpr ColorValue kWall = rgbValue(255, 255, 255), kFill = rgbValue(255, 0, 0);
    canvas.setScaleMode(ScaleMode::Pixels);
    unsigned seed = 12345;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 100 < 38) canvas.setPoint(static_cast<float>(x), static_cast<float>(y), kWall);
        }
    const int sx = 50, sy = 40;
    canvas.setPoint(sx, sy, kBack);
    const QImage before = canvas.image().copy(0, 0, 100, 80);
    std::set<std::pair<int, int>> area{{sx, sy}};
    std::vector<std::pair<int, int>> todo{{sx, sy}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [nx, ny] :
             {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}})
            if (nx >= 0 && ny >= 0 && nx < 100 && ny < 80 && canvas.pixel(nx, ny) == rgbOf(kBack) &&
                area.insert({nx, ny}).second)
                todo.emplace_back(nx, ny);
    }
    ASSERT_GT(area.size(), 20u); // the start is not walled in alone
    canvas.setFillStyle(kFillSolid);
    canvas.setFillColor(kFill);
    canvas.floodFill(sx, sy);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::int64_t expected = area.contains({x, y})
                                              ? rgbOf(kFill)
                                              : static_cast<std::int64_t>(before.pixel(x, y) & 0xFFFFFF);
            ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(CanvasTest, FloodFillEdgeCases) {
    canvas.setFillStyle(kFillSolid);
    canvas.setScaleMode(ScaleMode::Pixels);
    // The fill colour equal to the area's colour ends and changes nothing.
    canvas.setFillColor(kBack);
    canvas.floodFill(50, 40);
    EXPECT_TRUE(changedPixels().empty());
    // Outside the canvas nothing happens; the whole canvas fills from a corner.
    canvas.setFillColor(rgbValue(9, 9, 9));
    canvas.floodFill(-1, 0);
    canvas.floodFill(100, 0);
    EXPECT_TRUE(changedPixels().empty());
    canvas.floodFill(99, 79);
    EXPECT_EQ(changedPixels().size(), 100u * 80u);
    // A transparent fill style paints nothing.
    canvas.setFillStyle(kFillTransparent);
    canvas.setFillColor(rgbValue(1, 1, 1));
    canvas.floodFill(0, 0);
    EXPECT_EQ(canvas.pixel(0, 0), 0x090909);
}

TEST_F(CanvasTest, RefusedAttributeValuesLeaveTheAttribute) {
    canvas.setDrawMode(7);
    canvas.setDrawWidth(3);
    canvas.setFillStyle(2);
    canvas.setFontSize(12);
    EXPECT_THROW(canvas.setDrawMode(0), Failure);
    EXPECT_THROW(canvas.setDrawMode(17), Failure);
    EXPECT_THROW(canvas.setDrawWidth(0), Failure);
    EXPECT_THROW(canvas.setDrawWidth(-2), Failure);
    EXPECT_THROW(canvas.setFillStyle(8), Failure);
    EXPECT_THROW(canvas.setFillStyle(-1), Failure);
    EXPECT_THROW(canvas.setFontSize(0), Failure);
    EXPECT_THROW(canvas.setFontSize(3000), Failure);
    EXPECT_THROW(canvas.setForeColor(16777216), Failure);
    EXPECT_THROW(canvas.setFillColor(-5), Failure);
    EXPECT_EQ(canvas.drawMode(), 7);
    EXPECT_EQ(canvas.drawWidth(), 3);
    EXPECT_EQ(canvas.fillStyle(), 2);
    EXPECT_EQ(canvas.font().size, 12.0f);
    EXPECT_EQ(canvas.foreColor(), kPen);
    EXPECT_THROW(canvas.line(0, 0, std::numeric_limits<float>::infinity(), 0), Failure);
    EXPECT_THROW(canvas.circle(0, 0, 3.0e38f), Failure);
}

TEST_F(CanvasTest, BackgroundColourErasesAndClearKeepsBackgroundAndPicture) {
    canvas.line(0, 0, tw(50), tw(50));
    canvas.setBackColor(rgbValue(0, 0, 128));
    EXPECT_EQ(canvas.pixel(25, 25), 0x000080);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    canvas.setPicture(Picture(picture));
    canvas.line(0, tw(5), tw(90), tw(5));
    canvas.clear();
    EXPECT_EQ(canvas.pixel(5, 5), 0x00C800);
    EXPECT_EQ(canvas.pixel(50, 5), 0x000080);
    canvas.setPicture(Picture());
    EXPECT_EQ(canvas.pixel(5, 5), 0x000080);
}

// A picture of one colour, the canvas's size.
Picture plainPicture(QColor color, QSize size = QSize(100, 80)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return Picture(image);
}

// A new picture keeps what was drawn since the last clear, in every drawing mode (also one that
// leaves the pixel as it was), and shows itself, or the background colour, where nothing was.
TEST_F(CanvasTest, NewPictureShowsOnlyWhereNothingWasDrawn) {
    for (const int mode : {kDrawCopyPen, kDrawXorPen, kDrawNop, kDrawBlack}) {
        canvas.setBackColor(kBack);
        canvas.setPicture(Picture());
        canvas.setDrawMode(mode);
        canvas.line(tw(10), tw(5), tw(30), tw(5));
        const std::int64_t drawn = canvas.pixel(20, 5);
        canvas.setPicture(plainPicture(QColor(0, 200, 0)));
        EXPECT_EQ(canvas.pixel(20, 5), drawn) << "mode " << mode;
        EXPECT_EQ(canvas.pixel(20, 6), 0x00C800) << "mode " << mode;
        canvas.setPicture(Picture());
        EXPECT_EQ(canvas.pixel(20, 5), drawn) << "mode " << mode;
        EXPECT_EQ(canvas.pixel(20, 6), rgbOf(kBack)) << "mode " << mode;
    }
    // Clearing forgets the drawing, so the next picture shows everywhere.
    canvas.clear();
    canvas.setPicture(plainPicture(QColor(0, 200, 0)));
    EXPECT_EQ(canvas.pixel(20, 5), 0x00C800);
}

// Outlines, hatched insides, points, text and flood fills all stay under a new picture; the gaps of
// a hatch and everything else show it.
TEST_F(CanvasTest, EveryKindOfDrawingStaysUnderANewPicture) {
    canvas.setFillColor(rgbValue(255, 0, 0));
    canvas.setFillStyle(kFillHorizontal);
    canvas.box(tw(20), tw(10), tw(60), tw(50));
    canvas.setFillStyle(kFillTransparent);
    canvas.circle(tw(80), tw(65), tw(10));
    canvas.setPoint(tw(5), tw(75));
    canvas.setCurrentX(tw(65));
    canvas.setCurrentY(tw(2));
    canvas.setFontSize(12);
    canvas.print("HI");
    canvas.setScaleMode(ScaleMode::Pixels);
    canvas.setFillStyle(kFillSolid);
    canvas.setFillColor(rgbValue(0, 0, 255));
    canvas.floodFill(80, 65);
    const QImage before = canvas.image().copy(0, 0, 100, 80);
    ASSERT_EQ(canvas.pixel(30, 17), rgbOf(kBack)); // a gap of the hatch
    canvas.setPicture(plainPicture(QColor(0, 200, 0)));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::int64_t was = before.pixel(x, y) & 0xFFFFFF;
            ASSERT_EQ(canvas.pixel(x, y), was == rgbOf(kBack) ? 0x00C800 : was) << x << "," << y;
        }
}

TEST_F(CanvasTest, NewPictureReachesTheGrownPart) {
    canvas.line(tw(90), tw(70), tw(99), tw(70));
    canvas.resize(QSize(120, 90));
    canvas.line(tw(100), tw(85), tw(119), tw(85));
    canvas.setPicture(plainPicture(QColor(0, 200, 0), QSize(120, 90)));
    EXPECT_EQ(canvas.pixel(95, 70), rgbOf(kPen));
    EXPECT_EQ(canvas.pixel(110, 85), rgbOf(kPen));
    EXPECT_EQ(canvas.pixel(110, 86), 0x00C800);
    EXPECT_EQ(canvas.pixel(50, 40), 0x00C800);
}

// Figures far larger than the canvas draw the part of them that lies on it (positions in pixels).
TEST_F(CanvasTest, HugeFiguresDrawTheirPartOnTheCanvas) {
    constexpr std::int64_t kFill = 0xFF0000;
    const std::int64_t pen = rgbOf(kPen), back = rgbOf(kBack);
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        std::vector<std::tuple<int, int, std::int64_t>> pixels; // x, y, colour
    };
    const Case cases[] = {
        {"line to far right",
         [](Canvas& c) { c.line(0, 10, 1e9f, 10); },
         {{0, 10, pen}, {99, 10, pen}, {50, 11, back}}},
        {"line from far away",
         [](Canvas& c) { c.line(-1e9f, -1e9f, 50, 40); },
         {{10, 0, pen}, {50, 40, pen}, {51, 41, back}, {11, 0, back}}},
        {"box around the canvas",
         [](Canvas& c) { c.box(-1e9f, 20, 1e9f, 1e9f); },
         {{50, 20, pen}, {0, 20, pen}, {50, 19, back}, {50, 21, kFill}, {99, 79, kFill}}},
        {"circle around the canvas",
         [](Canvas& c) { c.circle(50, 40, 2e9f); },
         {{0, 0, kFill}, {99, 0, kFill}, {0, 79, kFill}, {99, 79, kFill}}},
        {"circle whose top crosses",
         [](Canvas& c) { c.circle(50, 40 + 1e7f, 1e7f); },
         {{0, 40, pen}, {50, 40, pen}, {99, 40, pen}, {50, 39, back}, {50, 41, kFill}, {99, 79, kFill}}},
        {"ellipse whose left end crosses",
         [](Canvas& c) { c.circle(30 + 1e7f, 40, 1e7f, 0.5f); },
         {{30, 0, pen}, {30, 40, pen}, {30, 79, pen}, {29, 40, back}, {31, 40, kFill}, {99, 0, kFill}}},
        {"circle that misses",
         [](Canvas& c) { c.circle(1e7f, 1e7f, 1.4e7f); },
         {{0, 0, back}, {99, 79, back}}},
        {"line along a row with both ends 3e18 away",
         [](Canvas& c) { c.line(-3.3e18f, 40, 3.3e18f, 40); },
         {{0, 40, pen}, {50, 40, pen}, {99, 40, pen}, {50, 41, back}}},
        {"slanting line from 1e20 away",
         [](Canvas& c) { c.line(-1e20f, -1e20f, 50, 40); },
         {{10, 0, pen}, {50, 40, pen}, {11, 0, back}}},
        {"slanting line with both ends 1e15 away",
         [](Canvas& c) { c.line(-1e15f, -1e15f, 1e15f, 1e15f); },
         {{0, 0, pen}, {40, 40, pen}, {79, 79, pen}, {41, 40, back}}},
        // Beyond 2^50 pixels a double no longer places a slanting line on the canvas.
        {"slanting line with both ends 1e20 away",
         [](Canvas& c) { c.line(-1e20f, -1e20f, 1e20f, 1e20f); },
         {{0, 0, back}, {40, 40, back}, {79, 79, back}}},
    };
    for (const Case& c : cases) {
        startFigure();
        c.draw(canvas);
        for (const auto& [x, y, colour] : c.pixels)
            EXPECT_EQ(canvas.pixel(x, y), colour) << c.name << " at " << x << "," << y;
    }
    // With a transparent inside, a circle around the canvas draws nothing.
    canvas.clear();
    canvas.setFillStyle(kFillTransparent);
    canvas.circle(50, 40, 2e9f);
    EXPECT_TRUE(changedPixels().empty());
}

// Ellipses far larger than the canvas keep their true shape: a wide pen reaches as far beyond the
// curve as within it, an oval thinner than a pixel still shows the pen, an edge lies where double
// precision puts it, and a long oval's tip is not flattened into a wedge.
TEST_F(CanvasTest, LargeEllipsesKeepTheirTrueShapeWithAnyPen) {
    constexpr std::int64_t kFill = 0xFF0000;
    const std::int64_t pen = rgbOf(kPen), back = rgbOf(kBack);
    struct Case {
        const char* name;
        int width;
        std::function<void(Canvas&)> draw;
        std::vector<std::tuple<int, int, std::int64_t>> pixels; // x, y, colour
    };
    const Case cases[] = {
        {"top of a circle 4e6 wide, pen 20",
         20,
         [](Canvas& c) { c.circle(50, 40 + 4.1e6f, 4.1e6f); },
         {{50, 29, back}, {50, 30, pen}, {50, 40, pen}, {50, 49, pen}, {50, 50, kFill}}},
        {"oval 1e7 wide and 0.0034 high, pen 4",
         4,
         [](Canvas& c) { c.circle(50, 40, 5e6f, 3.4e-10f); },
         {{50, 37, back}, {50, 38, pen}, {50, 41, pen}, {50, 42, back}, {0, 39, pen}, {99, 40, pen}}},
        {"radius 5E9 twips from 5E9 twips left of x = 1024 twips",
         1,
         [](Canvas& c) {
             c.setScaleMode(ScaleMode::Twips);
             c.circle(1024 - 5e9f, 600, 5e9f);
         },
         {{67, 40, kFill}, {68, 40, pen}, {69, 40, back}}},
        {"tip of an oval 2000 by 200000",
         1,
         [](Canvas& c) { c.circle(50, 70 - 1e5f, 1e5f, 100.0f); },
         {{50, 69, pen}, {50, 70, back}, {10, 10, back}, {50, 10, kFill}, {90, 10, back}}},
    };
    for (const Case& c : cases) {
        startFigure(c.width);
        c.draw(canvas);
        for (const auto& [x, y, colour] : c.pixels)
            EXPECT_EQ(canvas.pixel(x, y), colour) << c.name << " at " << x << "," << y;
    }
}

// Circles and ovals of every size take their true shape, pixel for pixel: a wide pen the pixels
// whose middle lies within half its width of the curve, the inside those whose middle lies inside
// it, and the one-pixel pen pixels within half a pixel of the curve, with no gap. The cases are
// those where the painter's curves strayed: a pen wider than the figure, which left a hole, and
// large figures where the curve crosses the canvas at 22.5 or 67.5 degrees, or at a flat oval's tip.
TEST_F(CanvasTest, CirclesAndOvalsOfEverySizeTakeTheirTrueShape) {
    constexpr std::int64_t kFill = 0xFF0000;
    const std::int64_t pen = rgbOf(kPen), back = rgbOf(kBack);
    struct Case {
        const char* name;
        double cx, cy, radius; // pixels
        std::optional<float> aspect;
        int width;
    };
    const Case cases[] = {
        {"pen wider than a circle", 50, 40, 3, std::nullopt, 40},
        {"pen wider than a circle, as wide as the canvas", 50, 40, 30, std::nullopt, 100},
        {"pen wider than an oval", 50, 40, 30, 0.2f, 25},
        {"pen wider than an oval's bend", 50, 40, 40, 0.3f, 10},
        {"small circle", 50, 40, 20.4, std::nullopt, 1},
        {"small circle, pen 2", 50, 40, 20.4, std::nullopt, 2},
        {"small oval, pen 9", 50, 40, 31, 0.45f, 9},
        {"circle of radius 8192 crossing at 22.5 degrees", 50 - 7568, 40 + 3135, 8192, std::nullopt, 50},
        {"the same, pen 1", 50 - 7568, 40 + 3135, 8192.4, std::nullopt, 1},
        {"circle of radius 4000 crossing at 67.5 degrees", 50 - 1531, 40 + 3696, 4000.3, std::nullopt, 3},
        {"oval 8192 by 0.2 at its tip", 80 - 8192, 40, 8192, 0.2f / 8192, 50},
        {"oval 8192 by 0.5 at its tip, pen 3", 80 - 8192, 40, 8192, 0.5f / 8192, 3},
        {"oval 6000 by 1500 crossing at 22.5 degrees", 50 - 5543, 40 + 574, 6000, 0.25f, 7},
    };
    for (const Case& c : cases) {
        startFigure(c.width);
        canvas.circle(static_cast<float>(c.cx), static_cast<float>(c.cy), static_cast<float>(c.radius),
                      c.aspect);
        const double r = static_cast<float>(c.radius), a = c.aspect.value_or(1);
        const double rx = a < 1 ? r : r / a, ry = a < 1 ? r * a : r, h = c.width / 2.0;
        int shown = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) {
                const double px = x + 0.5 - c.cx, py = y + 0.5 - c.cy;
                const double distance = test::distanceToCurve(rx, ry, px, py);
                const double level = test::ellipseLevel(rx, ry, px, py);
                const std::int64_t colour = canvas.pixel(x, y);
                shown += colour == pen;
                if (c.width > 1 && std::fabs(distance - h) > 1e-6) {
                    ASSERT_EQ(colour == pen, distance < h) << c.name << " at " << x << "," << y;
                } else if (c.width == 1 && colour == pen) {
                    ASSERT_LE(distance, 0.5 + 1e-6) << c.name << " at " << x << "," << y;
                } else if (c.width == 1) {
                    ASSERT_GT(distance, 0.34) << c.name << " at " << x << "," << y;
                }
                if (colour != pen && std::fabs(level - 1) > 1e-9) {
                    ASSERT_EQ(colour, level < 1 ? kFill : back) << c.name << " at " << x << "," << y;
                }
            }
        EXPECT_GT(shown, 0) << c.name;
    }
    // At radius 8192 pixels and just beyond, the widest pen covers the whole canvas either way.
    for (const float radius : {8192.0f, 8192.07f}) {
        canvas.clear();
        canvas.setDrawWidth(32767);
        canvas.circle(50, 40, radius);
        EXPECT_EQ(changedPixels().size(), 100u * 80u) << radius;
    }
}

// Figures at extreme positions and sizes draw, or fail with Failure and nothing else; the
// sanitizer build checks that no step leaves the range of its numbers on the way.
TEST_F(CanvasTest, ExtremeFiguresDrawOrFailCleanly) {
    constexpr float kBig = std::numeric_limits<float>::max();
    const float values[] = {0, -1e-45f, 37.5f, -4e6f, 1e15f, -3e18f, 1e30f, -kBig, kBig};
    const auto tryTo = [](const std::function<void()>& draw) {
        try {
            draw();
        } catch (const Failure&) {
        }
    };
    canvas.setFillStyle(kFillSolid);
    for (const int width : {1, 9, 32767}) {
        canvas.setDrawWidth(width);
        for (const float x1 : values)
            for (const float y1 : values)
                for (const float x2 : values)
                    for (const float y2 : values) {
                        tryTo([&] { canvas.line(x1, y1, x2, y2); });
                        tryTo([&] { canvas.box(x1, y1, x2, y2); });
                    }
    }
    for (const int width : {1, 32767}) {
        canvas.setDrawWidth(width);
        for (const float x : {0.0f, 1e15f, -3e18f, kBig})
            for (const float y : {0.0f, -4e6f, 1e30f, -kBig})
                for (const float r : values)
                    for (const std::optional<float> aspect : {std::optional<float>(), std::optional(1e-30f),
                                                              std::optional(3.0f), std::optional(kBig)})
                        tryTo([&] { canvas.circle(x, y, r, aspect); });
    }
}

TEST_F(CanvasTest, ShrinkingAndGrowingKeepsTheDrawing) {
    canvas.line(tw(90), tw(70), tw(99), tw(79));
    canvas.resize(QSize(20, 20));
    EXPECT_EQ(canvas.pixel(95, 75), -1);
    canvas.line(0, 0, tw(10), 0);
    canvas.resize(QSize(120, 90));
    EXPECT_EQ(canvas.pixel(95, 75), rgbOf(kPen));
    EXPECT_EQ(canvas.pixel(110, 85), rgbOf(kBack));
    EXPECT_EQ(canvas.pixel(5, 0), rgbOf(kPen));
}

TEST_F(CanvasTest, GrowingShowsTheBackgroundPictureInTheNewPartUnderTheDrawing) {
    QImage picture(100, 120, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    canvas.setPicture(Picture(picture));
    canvas.line(tw(50), tw(70), tw(50), tw(79));
    canvas.resize(QSize(120, 130));
    EXPECT_EQ(canvas.pixel(50, 75), rgbOf(kPen));    // the drawing stays
    EXPECT_EQ(canvas.pixel(50, 110), 0x00C800);      // the picture reaches into the new rows
    EXPECT_EQ(canvas.pixel(110, 110), rgbOf(kBack)); // beside it, the background
}

TEST_F(CanvasTest, PrintWritesOneLineInTheForeColourAndMovesDown) {
    canvas.setCurrentX(tw(5));
    canvas.setCurrentY(tw(5));
    canvas.setFontSize(12);
    canvas.print("HI");
    const auto pixels = changedPixels();
    ASSERT_FALSE(pixels.empty());
    for (const auto& [x, y] : pixels)
        EXPECT_EQ(canvas.pixel(x, y), rgbOf(kPen)); // no antialiasing
    EXPECT_GE(extentOf(pixels).left(), 5);
    EXPECT_GE(extentOf(pixels).top(), 5);
    EXPECT_EQ(canvas.currentX(), 0.0f);
    EXPECT_GT(canvas.currentY(), tw(5 + 10));
}

// A text far larger than the canvas marks what it drew there, so that a new picture keeps it: a
// mask of the whole text (some 270 GB here) could not even be made.
TEST_F(CanvasTest, HugeTextStaysUnderANewPicture) {
    canvas.setFontSize(2160);
    canvas.setCurrentY(tw(-600)); // the top of the first letter shows
    canvas.print(std::string(30000, 'W'));
    const QImage before = canvas.image().copy(0, 0, 100, 80);
    ASSERT_FALSE(changedPixels().empty());
    canvas.setPicture(plainPicture(QColor(0, 200, 0)));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::int64_t was = before.pixel(x, y) & 0xFFFFFF;
            ASSERT_EQ(canvas.pixel(x, y), was == rgbOf(kBack) ? 0x00C800 : was) << x << "," << y;
        }
}

} // namespace
} // namespace plovix
