// The turtle figure's geometry for a heading, its colour, and a placement that fails part-way.
#include <cmath>

#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

struct Centre {
    double x, y;
};

class TurtleFigureTest : public WorkbenchTest {
protected:
    // The head's centre in twips, from its left and top edges plus half its size.
    Centre headCentre() const { return {head.left() + head.width() / 2.0, head.top() + head.height() / 2.0}; }
};

TEST_F(TurtleFigureTest, HeadingUpIsAnUprightTriangleWithTheHeadAbove) {
    TurtlePos(wb, 7680, 5760, 0);
    EXPECT_EQ(head.width(), 160);
    EXPECT_EQ(head.height(), 160);
    // A head 160 twips across with its top 310 above the turtle has its centre 230 ahead, the
    // distance the next test checks for each heading.
    EXPECT_NEAR(head.top(), 5760 - 310, 1e-3);
    EXPECT_NEAR(headCentre().x, 7680, 1e-3);
    // Base 247.5 below, 495 wide; both sides meet 247.5 above.
    EXPECT_NEAR(line1.y1(), 5760 + 247.487, 1e-2);
    EXPECT_NEAR(line1.y2(), line1.y1(), 1e-3);
    EXPECT_NEAR(line1.x1() - line1.x2(), 494.975, 1e-2);
    for (const Line* side : {&line2, &line3}) {
        EXPECT_NEAR(side->x1(), 7680, 1e-3);
        EXPECT_NEAR(side->y1(), 5760 - 247.487, 1e-2);
    }
    // Exact equality: each side ends on the very coordinates of one end of the base, line2 on its
    // first end and line3 on its second.
    EXPECT_EQ(line2.x2(), line1.x1());
    EXPECT_EQ(line3.x2(), line1.x2());
}

TEST_F(TurtleFigureTest, HeadGoesAheadOfTheTurtleForEveryHeading) {
    struct Case {
        double heading, dx, dy;
    };
    // Headings are radians turned clockwise from straight up on a y axis that grows downwards: pi
    // / 2 points right, pi down, -pi / 2 left.
    for (const Case c : {Case{kPi / 2, 230, 0}, Case{kPi, 0, 230}, Case{-kPi / 2, -230, 0}}) {
        TurtlePos(wb, 1000, 2000, c.heading);
        EXPECT_NEAR(headCentre().x, 1000 + c.dx, 1e-2) << c.heading;
        EXPECT_NEAR(headCentre().y, 2000 + c.dy, 1e-2) << c.heading;
        // The apex points the same way, 247.5 from the turtle.
        EXPECT_NEAR(line2.x1(), 1000 + c.dx / 230 * 247.487, 1e-2) << c.heading;
        EXPECT_NEAR(line2.y1(), 2000 + c.dy / 230 * 247.487, 1e-2) << c.heading;
    }
}

TEST_F(TurtleFigureTest, PlacingNeverTouchesVisibilityOrTheDrawing) {
    head.setVisible(false);
    const QImage before = canvas.canvas().image();
    TurtlePos(wb, 300, 300, 1);
    EXPECT_FALSE(head.visible());
    EXPECT_TRUE(line1.visible());
    EXPECT_EQ(canvas.canvas().image(), before);
}

TEST_F(TurtleFigureTest, PositionBeyondSinglePrecisionFailsAfterTheHeadSize) {
    head.move(1, 2, 3, 4);
    // 1e39 is beyond the largest single-precision number; the failure comes after the head's size
    // is set but before the head or the first line is moved.
    EXPECT_THROW(TurtlePos(wb, 1e39, 0, 0), Failure);
    EXPECT_EQ(head.width(), 160); // set before the failing step
    EXPECT_EQ(head.left(), 1);
    EXPECT_EQ(head.top(), 2);
    EXPECT_EQ(line1.x1(), 0);
}

TEST_F(TurtleFigureTest, ColourIsTheRemainderOfTheRoundedNumber) {
    struct Case {
        double code, remainder;
        ColorValue color;
    };
    for (const Case c : {Case{4.5, 4, rgbValue(128, 0, 0)}, Case{20, 4, rgbValue(128, 0, 0)},
                         Case{15, 15, rgbValue(255, 255, 255)}, Case{5.5, 6, rgbValue(128, 128, 0)}}) {
        double code = c.code;
        // The code is rounded half to even, reduced to its remainder by 16 and written back: 4.5
        // gives 4, 5.5 gives 6, 20 gives 4.
        TurtleColor(wb, code);
        EXPECT_EQ(code, c.remainder) << c.code;
        for (const Control* part : {static_cast<const Control*>(&head), static_cast<const Control*>(&line1),
                                    static_cast<const Control*>(&line2), static_cast<const Control*>(&line3)})
            EXPECT_EQ(part->foreColor(), c.color) << c.code << " " << part->name();
    }
}

TEST_F(TurtleFigureTest, NegativeColourChangesNothingButTheCallersValue) {
    double code = 9;
    TurtleColor(wb, code);
    code = -19;
    // -19 leaves -3 in the caller's variable and then fails, so the figure keeps the colour that
    // code 9 gave it.
    EXPECT_THROW(TurtleColor(wb, code), Failure);
    EXPECT_EQ(code, -3);
    EXPECT_EQ(head.foreColor(), rgbValue(0, 0, 255));
    EXPECT_EQ(line3.foreColor(), rgbValue(0, 0, 255));
}

TEST_F(TurtleFigureTest, RgbColourRoundsEachComponent) {
    // Each component rounds half to even, 10.5 to 10 and 11.5 to 12; one outside 0 to 255 fails
    // and leaves the figure's colour as it was.
    TurtleColorRGB(wb, 10.5, 11.5, 254.6);
    EXPECT_EQ(line2.foreColor(), rgbValue(10, 12, 255));
    EXPECT_THROW(TurtleColorRGB(wb, 256, 0, 0), Failure);
    EXPECT_THROW(TurtleColorRGB(wb, 0, -1, 0), Failure);
    EXPECT_EQ(head.foreColor(), rgbValue(10, 12, 255));
}

} // namespace
} // namespace plovix::test
