// The drawing surface of a picture box: a persistent image with the drawing attributes, the
// sixteen raster drawing modes, fill styles, lines, boxes, circles, points, text and flood fill.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/control.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/units.h"

namespace plovix {

enum class ScaleMode { Twips, Pixels };

// An ellipse in pixels with its axes along the image's edges (ellipse_rows.h).
struct PixelEllipse;

// Drawing modes 1..16, the two-operand raster operations (pen P, canvas D).
enum DrawMode : int {
    kDrawBlack = 1,   // 0
    kDrawNotMergePen, // ~(P | D)
    kDrawMaskNotPen,  // ~P & D
    kDrawNotCopyPen,  // ~P
    kDrawMaskPenNot,  // P & ~D
    kDrawNot,         // ~D
    kDrawXorPen,      // P ^ D
    kDrawNotMaskPen,  // ~(P & D)
    kDrawMaskPen,     // P & D
    kDrawNotXorPen,   // ~(P ^ D)
    kDrawNop,         // D
    kDrawMergeNotPen, // ~P | D
    kDrawCopyPen,     // P
    kDrawMergePenNot, // P | ~D
    kDrawMergePen,    // P | D
    kDrawWhite,       // 1
};

// Fill styles 0..7.
enum FillStyle : int {
    kFillSolid = 0,
    kFillTransparent,
    kFillHorizontal,
    kFillVertical,
    kFillUpwardDiagonal,
    kFillDownwardDiagonal,
    kFillCross,
    kFillDiagonalCross,
};

// Applies drawing mode `mode` (1..16) to pen colour `pen` over canvas colour `dest` (#rrggbb).
QRgb applyDrawMode(int mode, QRgb pen, QRgb dest);

// Coordinates are in the current scale (twips unless set to pixels), from the top-left corner,
// y downward; they become pixels by rounding to the nearest (units.h). Every refused attribute
// value throws Failure and leaves the attribute as it was; a coordinate that is not finite throws
// Failure and draws nothing.
class Canvas {
public:
    Canvas();

    // The persistent image; it grows to the largest size the canvas has had and never shrinks,
    // so a layout that shrinks the canvas and enlarges it again loses no drawing.
    const QImage& image() const { return image_; }
    void resize(QSize pixels);
    QSize size() const { return size_; }
    // Colour of one pixel of the persistent image, #rrggbb; -1 outside.
    std::int64_t pixel(int x, int y) const;

    // Attributes.
    ColorValue foreColor() const { return fore_; }
    void setForeColor(ColorValue color);
    ColorValue backColor() const { return back_; }
    // Erases the drawing to the new colour (the background picture stays).
    void setBackColor(ColorValue color);
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels); // 1 or more
    int drawMode() const { return drawMode_; }
    void setDrawMode(int mode); // 1..16
    ColorValue fillColor() const { return fillColor_; }
    void setFillColor(ColorValue color);
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style); // 0..7
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    void setFontName(const std::string& name);
    void setFontSize(float points); // 1..2160
    void setFontBold(bool bold);
    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }
    void setCurrentX(float x);
    void setCurrentY(float y);
    ScaleMode scaleMode() const { return scale_; }
    void setScaleMode(ScaleMode mode) { scale_ = mode; }

    // Drawing. Lines, outlines and fills use the drawing mode; text does not.
    // A line from (x1, y1) to (x2, y2), both ends included; the current position moves to its end.
    void line(float x1, float y1, float x2, float y2);
    void lineTo(float x2, float y2);
    // A box between two opposite corners: outline in the fore colour, inside by the fill style.
    void box(float x1, float y1, float x2, float y2);
    // A circle or ellipse about (x, y). Without aspect the radius is the same both ways. With an
    // aspect (vertical / horizontal extent) below 1 the radius is the horizontal semi-axis and the
    // vertical one is radius x aspect; from 1 up the radius is the vertical semi-axis and the
    // horizontal one radius / aspect. A negative radius or aspect counts as its size; a radius of 0
    // draws nothing. Outline in the fore colour, inside by the fill style, in the figure's true
    // shape at every size: the inside takes the pixels whose middle lies inside the curve, a pen
    // of 2 or more those whose middle lies within half its width of the curve (a solid blob when
    // it is wider than the figure), and the one-pixel pen those whose middle row or column the
    // curve crosses, or the dot at the centre of a figure that crosses none. Any size shows its
    // part on the canvas; one whose diameter or edges lie beyond single precision throws Failure.
    void circle(float x, float y, float radius, std::optional<float> aspect = std::nullopt);
    // Sets one point (a dot of the line width) in `color`, or in the fore colour.
    void setPoint(float x, float y, std::optional<ColorValue> color = std::nullopt);
    // The colour at a point, -1 outside the canvas.
    std::int64_t point(float x, float y) const;
    // Prints one line of text with its top-left corner at the current position, in the font and
    // fore colour; the current position moves to the start of the next line. The line is laid out
    // and drawn only as far as it can reach the image, and every pixel it paints is marked.
    void print(const std::string& text);
    // Fills the connected area of the start pixel's colour (4-neighbours) with the fill colour in
    // the fill style. Outside the canvas nothing happens.
    void floodFill(float x, float y);
    // Erases the drawing: the background colour, then the background picture.
    void clear();
    // The background picture, shown from the top-left corner at its own size. Setting it keeps
    // what was drawn since the last clear and shows the new picture (or the background colour)
    // wherever nothing was.
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    // Shows what was drawn: repaints at once unless the last repaint was less than one frame of
    // the display ago (then the repaint follows with the next frame).
    void refresh();

    // The picture box connects these: a part of the image (pixels) changed / must be shown now.
    std::function<void(const QRect&)> onChanged;
    std::function<void()> onRefresh;

private:
    int toPixel(float value) const;
    // The nearest pixel without a range limit, for figures that are cut to the canvas.
    double toPixelPosition(float value) const;
    double toPixelLength(float value) const;
    // The canvas without its drawing: the background colour under the background picture.
    void paintBackground(QImage& target) const;
    float toScale(int pixels) const;
    void changed(const QRect& pixels);
    // canvas_raster.cpp: shapes are painted as a mask, then combined with the image by the drawing
    // mode (outline in the fore colour, inside in the fill colour by the fill style).
    void drawShape(const QRect& bounds, const std::function<void(QPainter&)>& outline,
                   const std::function<void(QPainter&)>& inside, QRgb outlineColor);
    // Combines a figure's mask, which covers `bounds` of the image, with the image.
    void paintMask(const QRect& bounds, const QImage& mask, QRgb outlineColor);
    void drawDot(QPoint at, QRgb color);
    // A circle or ellipse in its true shape, worked out row by row over the image only.
    void drawEllipse(const PixelEllipse& e, QRgb color);
    // Marks as drawn the pixels where `mask`, laid with its top-left corner at `at`, is not 0.
    void markDrawn(const QImage& mask, QPoint at);
    QImage image_;
    // One byte per pixel of the image, not 0 where something was drawn since the last clear, so
    // that a new background picture shows only where nothing was.
    QImage drawn_;
    // The mask of the figure being drawn, kept from one figure to the next.
    std::vector<uchar> maskBuffer_;
    QSize size_;
    ColorValue fore_ = kSystemText;
    ColorValue back_ = kSystemFace;
    int drawWidth_ = 1;
    int drawMode_ = kDrawCopyPen;
    ColorValue fillColor_ = 0;
    int fillStyle_ = kFillTransparent;
    FontSpec font_;
    float currentX_ = 0, currentY_ = 0;
    ScaleMode scale_ = ScaleMode::Twips;
    Picture picture_;
};

} // namespace plovix
