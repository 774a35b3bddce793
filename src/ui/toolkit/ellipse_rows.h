// The pixels of an ellipse of any size, from a dot to far beyond the canvas, one row at a time,
// worked out in double precision where the ellipse meets the row: the inside, a one-pixel outline
// and a wide outline.
#pragma once

#include <array>
#include <utility>

namespace plovix {

// An ellipse in pixels with its axes along the image's edges; pixel (x, y) covers [x, x + 1) by
// [y, y + 1). The inside and a wide outline take the pixels whose middle (x + 0.5, y + 0.5) they
// cover, and a one-pixel outline the pixels in which the curve crosses their middle row or column.
struct PixelEllipse {
    double cx, cy, rx, ry;

    // The first and last x inside the ellipse at height y (first > last where it misses it); with
    // `grow`, of the ellipse whose semi-axes are both longer by grow (shorter when it is negative).
    std::pair<double, double> rowSpan(double y, double grow = 0) const;
};

// Whole pixels from first to last; first > last for none.
struct PixelRun {
    int first = 1, last = 0;
};

// What one row of the image takes: the inside, and the outline in up to six runs, which may overlap.
struct EllipseRow {
    PixelRun inside;
    std::array<PixelRun, 6> outline;
};

// Row y of the ellipse drawn with a pen `penWidth` pixels wide, cut to the columns from `left` to
// `right`. A wide pen covers every pixel whose middle lies within half its width of the curve.
EllipseRow ellipseRow(const PixelEllipse& e, int y, int penWidth, int left, int right);

// The rows from `top` to `bottom` beyond which the ellipse drawn with that pen has no pixel, as
// doubles: they may lie far beyond any image.
std::pair<double, double> ellipseRows(const PixelEllipse& e, int penWidth);

} // namespace plovix
