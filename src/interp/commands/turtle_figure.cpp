// The turtle figure: its geometry from the turtle's position and heading, and its colour.
#include "commands/turtle_figure.h"

#include <cmath>

#include "commands/command_values.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// Distances in twips from the turtle's position.
constexpr double kCornerDistance = 150 + 200;
// The head is a circle of 160 twips across, its centre 230 twips ahead of the turtle, so it spans
// 150 to 310 twips ahead.
constexpr double kHeadHalf = 80;
constexpr double kHeadDistance = 150 + kHeadHalf;

struct Point {
    double x, y;
};

// Angles follow canvas rows growing downward: at angle -pi/2 the point lies 350 twips straight
// above (X, Y).
Point corner(double X, double Y, double angle) {
    return {X + kCornerDistance * std::cos(angle), Y + kCornerDistance * std::sin(angle)};
}

void placeLine(Line& line, Point from, Point to) {
    line.setX1(toSingle(from.x));
    line.setY1(toSingle(from.y));
    line.setX2(toSingle(to.x));
    line.setY2(toSingle(to.y));
}

// The head's outline and the three lines change colour; the head's fill is not touched.
void colorFigure(Workbench& wb, ColorValue color) {
    wb.Shape2->setForeColor(color);
    for (Line* line : {wb.Line1, wb.Line2, wb.Line3})
        line->setForeColor(color);
}

} // namespace

void TurtlePos(Workbench& wb, double X, double Y, double Dir) {
    Shape& head = *wb.Shape2;
    head.setWidth(toSingle(2 * kHeadHalf));
    head.setHeight(toSingle(2 * kHeadHalf));
    // Dir - pi/2 puts the head ahead for heading 0: left = X - 80, top = Y - 230 - 80.
    head.setLeft(toSingle(X + kHeadDistance * std::cos(Dir - kPi / 2) - head.width() / 2.0));
    head.setTop(toSingle(Y + kHeadDistance * std::sin(Dir - kPi / 2) - head.height() / 2.0));

    // For heading 0 the base corners lie behind the turtle, at (X ± 247.5, Y + 247.5), since 350 ·
    // cos 45° is about 247.5.
    const Point baseRight = corner(X, Y, Dir + kPi / 4);
    const Point baseLeft = corner(X, Y, Dir + 3 * kPi / 4);
    placeLine(*wb.Line1, baseRight, baseLeft);
    const Point front1 = corner(X, Y, Dir - kPi / 4);
    const Point front2 = corner(X, Y, Dir - 3 * kPi / 4);
    // The apex is the midpoint of the two front corners, 247.5 twips ahead, which is inside the
    // head's circle.
    const Point apex = {(front1.x + front2.x) / 2, (front1.y + front2.y) / 2};
    placeLine(*wb.Line2, apex, baseRight);
    placeLine(*wb.Line3, apex, baseLeft);
}

void TurtleColor(Workbench& wb, double& ColorCode) {
    // The reduced code reaches the caller before the colour is applied, so it stays written back
    // even when that step fails.
    ColorCode = colorRemainder(ColorCode);
    colorFigure(wb, colorFromNumber(static_cast<int>(ColorCode)));
}

void TurtleColorRGB(Workbench& wb, double R, double G, double B) {
    // Each component is rounded before the range test, so 255.4 passes as 255. The test runs
    // before any colour changes, so a failing component leaves the figure as it was.
    const int red = toWhole16(R), green = toWhole16(G), blue = toWhole16(B);
    for (int component : {red, green, blue})
        if (component < 0 || component > 255) throw Failure("colour component outside 0..255");
    colorFigure(wb, rgbValue(red, green, blue));
}

} // namespace plovix
