// Labels, shapes, lines and the image: painted by their container above its persistent image.
#include "ui/toolkit/painted.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "expr/failure.h"

namespace plovix {

namespace {

// Used before anything is stored, so a NaN or infinity leaves the old value and throws Failure.
void checkFinite(float value) {
    if (!std::isfinite(value)) throw Failure("invalid property value");
}

// Mitred joins keep a rectangle's corners square at any width.
QPen outlinePen(ColorValue color, int width) {
    QPen pen(toQColor(color));
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

// Label ---------------------------------------------------------------------------------------

Label::Label(Container& container, std::string name, const std::string& caption)
    : PaintedControl(&container, std::move(name)) {
    // Set directly rather than through applyText; autoSize_ starts off, so no fitting is needed
    // yet.
    text_ = caption;
    repaintArea();
}

void Label::setBorder(bool singleBorder) {
    border_ = singleBorder;
    repaintArea();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    repaintArea();
}

void Label::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    repaintArea();
}

// Turning it on resizes at once; turning it off keeps the current size.
void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToText();
}

// The text's extent in pixels under the current font, plus one pixel on each side for a border; 50
// x 13 with a border becomes 52 x 15 before conversion to twips.
void Label::fitToText() {
    if (!autoSize_) return;
    const QFontMetrics metrics(qfont());
    const QSize size = metrics.size(0, QString::fromStdString(text_));
    setWidth(pixelsToTwips(size.width() + (border_ ? 2 : 0)));
    setHeight(pixelsToTwips(size.height() + (border_ ? 2 : 0)));
}

// The size is fitted before repainting, so the repaint covers the new area.
void Label::applyText() {
    fitToText();
    repaintArea();
}

void Label::applyFont() {
    fitToText();
    repaintArea();
}

void Label::paint(QPainter& painter) const {
    const QRect area = pixelRect();
    if (!transparent_) painter.fillRect(area, toQColor(backColor()));
    QRect inner = area;
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        // A 1-pixel pen draws one pixel past the rectangle's right and bottom, so the rectangle is
        // shrunk by one to keep the border inside the area.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        inner = area.adjusted(1, 1, -1, -1);
    }
    painter.setFont(qfont());
    // A disabled label keeps its colours (the palette's title bar reads yellow on blue), as the
    // disabled text boxes do; being disabled only passes the mouse on to the container.
    painter.setPen(toQColor(foreColor()));
    // Any value other than Left or Right centres.
    const int align = alignment_ == Alignment::Left    ? Qt::AlignLeft
                      : alignment_ == Alignment::Right ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
    painter.drawText(inner, align | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(text_));
}

std::vector<std::string> Label::fieldNames() const {
    auto names = Control::fieldNames();
    names.push_back("border");
    return names;
}

std::optional<FieldValue> Label::field(std::string_view name) const {
    // The border reads as 1 or 0, for scripts that take numbers.
    if (name == "border") return FieldValue::ofNumber(border_ ? 1 : 0);
    return Control::field(name);
}

// Shape ---------------------------------------------------------------------------------------

Shape::Shape(Container& container, std::string name, Kind kind)
    : PaintedControl(&container, std::move(name)), kind_(kind) {
    repaintArea();
}

void Shape::setBorderWidth(int pixels) {
    // Checked before anything changes, so a bad width keeps the old one.
    if (pixels < 1) throw Failure("invalid border width");
    borderWidth_ = pixels;
    repaintArea();
}

void Shape::paint(QPainter& painter) const {
    const QRect area = pixelRect();
    if (area.isEmpty()) return;
    painter.setPen(outlinePen(foreColor(), borderWidth_));
    painter.setBrush(Qt::NoBrush);
    // The outline lies inside the area.
    const qreal inset = borderWidth_ / 2.0;
    if (kind_ == Kind::Rectangle) {
        painter.drawRect(QRectF(area).adjusted(inset, inset, -inset, -inset));
    } else {
        // An area of 100 x 60 with a border of 4 gives a diameter of 56, so the outline's outer
        // edge spans 60, the smaller side.
        const qreal diameter = std::min(area.width(), area.height()) - borderWidth_;
        painter.drawEllipse(QRectF(area).center(), diameter / 2, diameter / 2);
    }
}

std::vector<std::string> Shape::fieldNames() const {
    // A fixed list, without the base class's other names.
    return {"visible", "shown", "left", "top", "width", "height", "fore"};
}

// Line ----------------------------------------------------------------------------------------

Line::Line(Container& container, std::string name) : PaintedControl(&container, std::move(name)) {
    repaintArea();
}

void Line::changed(float& coordinate, float value) {
    checkFinite(value);
    coordinate = value;
    repaintArea();
}

void Line::setX1(float twips) {
    changed(x1_, twips);
}
void Line::setY1(float twips) {
    changed(y1_, twips);
}
void Line::setX2(float twips) {
    changed(x2_, twips);
}
void Line::setY2(float twips) {
    changed(y2_, twips);
}

// All four are checked before any is stored, so a bad value changes none, and one repaint follows.
void Line::setPoints(float x1, float y1, float x2, float y2) {
    for (float v : {x1, y1, x2, y2})
        checkFinite(v);
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    repaintArea();
}

void Line::setBorderWidth(int pixels) {
    if (pixels < 1) throw Failure("invalid border width");
    borderWidth_ = pixels;
    repaintArea();
}

// The endpoints may lie in any order, hence the normalizing; the margin of the width plus one
// covers the round caps, which reach half the width past each end: width 3 from (10,10) to (40,20)
// gives (6,6) to (44,24).
QRect Line::paintArea() const {
    const QRect box =
        QRect(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)), QPoint(twipsToPixels(x2_), twipsToPixels(y2_)))
            .normalized();
    return box.adjusted(-borderWidth_ - 1, -borderWidth_ - 1, borderWidth_ + 1, borderWidth_ + 1);
}

void Line::paint(QPainter& painter) const {
    QPen pen(toQColor(foreColor()));
    pen.setWidth(borderWidth_);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)),
                     QPoint(twipsToPixels(x2_), twipsToPixels(y2_)));
}

std::vector<std::string> Line::fieldNames() const {
    return {"visible", "shown", "x1", "y1", "x2", "y2", "fore"};
}

std::optional<FieldValue> Line::field(std::string_view name) const {
    // Coordinates read back in twips, as stored.
    if (name == "x1") return FieldValue::ofNumber(x1_);
    if (name == "y1") return FieldValue::ofNumber(y1_);
    if (name == "x2") return FieldValue::ofNumber(x2_);
    if (name == "y2") return FieldValue::ofNumber(y2_);
    return Control::field(name);
}

// Image ---------------------------------------------------------------------------------------

Image::Image(Container& container, std::string name) : PaintedControl(&container, std::move(name)) {
    repaintArea();
}

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    repaintArea();
}

void Image::paint(QPainter& painter) const {
    // Smooth scaling, since the picture is stretched to the control's size; an empty picture draws
    // nothing, leaving what lies below.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isEmpty()) painter.drawImage(pixelRect(), picture_.image());
}

} // namespace plovix
