// Figures at user points. A user point (x, y) lies at half the canvas's width plus x steps and half
// the window's height (the screen's, for CIRCLE) less y steps; none of the figures moves the
// turtle, and all but POINT draw nothing while the pen is up.
#include "commands/figures.h"

#include <cmath>

#include "commands/command_values.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

bool penIsUp(const CommandCall& call) {
    return call.st.PenState == kPenUp;
}

// Draws with the canvas's pen set to the colour value c (skipped when it is no colour value) and
// puts the pen's colour back afterwards, also when nothing was drawn.
template <typename Draw> void inColor(CommandCall& call, double c, Draw draw) {
    Canvas& canvas = *call.wb.canvas;
    const ColorValue fore = canvas.foreColor();
    skipping([&] { canvas.setForeColor(toWhole32(c)); });
    skipping(draw);
    canvas.setForeColor(fore);
}

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// LINE's two points from words 1 to 4. The second point's row is cut to whole twips: y2 made a
// 16-bit whole number (0 when it cannot be), then the row from it (y2 itself when it cannot be).
Segment segmentOf(CommandCall& call) {
    const double R = call.st.Resolution;
    const float halfWidth = halfCanvasWidth(call.wb), halfHeight = halfWindowHeight(call.wb);
    Segment s;
    s.x1 = halfWidth + evaluateWord(call, 1) * R;
    s.y1 = halfHeight - evaluateWord(call, 2) * R;
    s.x2 = halfWidth + evaluateWord(call, 3) * R;
    const double y2 = evaluateWord(call, 4);
    std::int16_t row = 0;
    skipping([&] { row = toWhole16(y2); });
    skipping([&] { row = toWhole16(halfHeight - row * R); });
    s.y2 = row;
    return s;
}

void drawSegment(CommandCall& call, const Segment& s) {
    if (penIsUp(call)) return;
    call.wb.canvas->line(toSingle(s.x1), toSingle(s.y1), toSingle(s.x2), toSingle(s.y2));
}

struct Ellipse {
    double cx = 0, cy = 0, a = 0, b = 0;
    std::int16_t angle = 0;
};

// ELLIPSE's centre, semi-axes and angle from words 1 to 5; an angle beyond 16 bits counts as 0.
Ellipse ellipseOf(CommandCall& call) {
    const double R = call.st.Resolution;
    Ellipse e;
    e.cx = halfCanvasWidth(call.wb) + evaluateWord(call, 1) * R;
    e.cy = halfWindowHeight(call.wb) - evaluateWord(call, 2) * R;
    e.a = evaluateWord(call, 3) * R;
    e.b = evaluateWord(call, 4) * R;
    const double angle = evaluateWord(call, 5);
    skipping([&] { e.angle = toWhole16(angle); });
    return e;
}

void traceEllipse(CommandCall& call, const Ellipse& e) {
    if (penIsUp(call)) return;
    RotatedEllipse(*call.wb.canvas, toSingle(e.cx), toSingle(e.cy), toSingle(e.a), toSingle(e.b), e.angle);
}

} // namespace

void drawPoint(CommandCall& call) {
    const double red = evaluateWord(call, 1), green = evaluateWord(call, 2), blue = evaluateWord(call, 3);
    std::int32_t r = 0, g = 0, b = 0;
    // A red or green beyond 32 bits draws nothing; a blue outside 0..255 counts as 0.
    if (!skipping([&] { r = remainderOf(toWhole32(red), 256); })) return;
    if (!skipping([&] { g = remainderOf(toWhole32(green), 256); })) return;
    skipping([&] { b = toWhole8(blue); });
    // The remainder keeps the sign, and a negative component names no colour: nothing is drawn.
    if (r < 0 || g < 0) return;
    const DrawingState& st = call.st;
    call.wb.canvas->setPoint(toSingle(st.TurtleX), toSingle(st.TurtleY), rgbValue(r, g, b));
}

void drawDot(CommandCall& call) {
    const DrawingState& st = call.st;
    const double x = halfCanvasWidth(call.wb) + evaluateWord(call, 1) * st.Resolution;
    const std::int16_t offset = scaledWhole16(evaluateWord(call, 2), st.Resolution);
    if (penIsUp(call)) return;
    // The pen's own table colour, also in erase mode; the canvas's pen is neither used nor changed.
    call.wb.canvas->setPoint(toSingle(x), toSingle(halfWindowHeight(call.wb) - offset),
                             colorFromNumber(st.PenColor));
}

void drawCircle(CommandCall& call) {
    const DrawingState& st = call.st;
    const double x = halfCanvasWidth(call.wb) + evaluateWord(call, 1) * st.Resolution;
    const double y = call.wb.screenHeight / 2 - evaluateWord(call, 2) * st.Resolution;
    const std::int16_t radius = scaledWhole16(evaluateWord(call, 3), st.Resolution);
    if (penIsUp(call)) return;
    call.wb.canvas->circle(toSingle(x), toSingle(y), radius);
}

void drawLine(CommandCall& call) {
    drawSegment(call, segmentOf(call));
}

void drawLineRGB(CommandCall& call) {
    const Segment s = segmentOf(call);
    inColor(call, evaluateWord(call, 5), [&] { drawSegment(call, s); });
}

void drawEllipse(CommandCall& call) {
    traceEllipse(call, ellipseOf(call));
}

void drawEllipseRGB(CommandCall& call) {
    const Ellipse e = ellipseOf(call);
    inColor(call, evaluateWord(call, 6), [&] { traceEllipse(call, e); });
}

std::vector<EllipsePoint> ellipsePoints(float cx, float cy, float a, float b, float angle) {
    const float rot = angle * 3.14159265f / 180;
    const float s = std::sin(rot), c = std::cos(rot);
    const float step = 6.2831853f / 50;
    const auto at = [&](float t) {
        const float p = a * std::cos(t);
        const float q = b * std::sin(t);
        return EllipsePoint{p * c + cx + q * s, cy - p * s + q * c};
    };
    std::vector<EllipsePoint> points{{cx + a * c, cy - a * s}};
    // The 50th step takes t just past 2 pi in single precision, so the outline closes there.
    for (float t = 0; t < 6.2831853f;) {
        t += step;
        points.push_back(at(t));
    }
    return points;
}

void RotatedEllipse(Canvas& canvas, float cx, float cy, float a, float b, float angle) {
    const std::vector<EllipsePoint> points = ellipsePoints(cx, cy, a, b, angle);
    canvas.setCurrentX(points.front().x);
    canvas.setCurrentY(points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.lineTo(points[i].x, points[i].y);
}

} // namespace plovix
