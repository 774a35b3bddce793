// The controls that lie on their container's surface: label, shape, line and image. They never
// mark a canvas: the container paints them above its persistent image.
#pragma once

#include <string>

#include "ui/toolkit/control.h"
#include "ui/toolkit/picture.h"

namespace plovix {

class Label : public PaintedControl {
public:
    enum class Alignment { Left, Right, Center };
    Label(Container& container, std::string name, const std::string& caption = {});

    bool border() const { return border_; }
    void setBorder(bool singleBorder);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // Sized to its text: width and height follow the caption and the font.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    void paint(QPainter& painter) const override;
    std::vector<std::string> fieldNames() const override;
    std::optional<FieldValue> field(std::string_view name) const override;

protected:
    void applyText() override;
    void applyFont() override;

private:
    void fitToText();
    bool border_ = false;
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
};

// Rectangle or circle outline (a circle is centred in the control's area, as wide as its smaller
// side). The outline colour is the fore colour. It takes no mouse input.
class Shape : public PaintedControl {
public:
    enum class Kind { Rectangle, Circle };
    Shape(Container& container, std::string name, Kind kind = Kind::Rectangle);
    Kind kind() const { return kind_; }
    // Pixels, 1 or more; throws Failure below 1.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    bool takesMouse() const override { return false; }

    void paint(QPainter& painter) const override;
    std::vector<std::string> fieldNames() const override;

private:
    Kind kind_;
    int borderWidth_ = 1;
};

// Straight line from (x1, y1) to (x2, y2), twips of the container; colour is the fore colour.
class Line : public PaintedControl {
public:
    Line(Container& container, std::string name);
    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    // Each throws Failure for a value that is not finite.
    void setX1(float twips);
    void setY1(float twips);
    void setX2(float twips);
    void setY2(float twips);
    void setPoints(float x1, float y1, float x2, float y2);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    bool takesMouse() const override { return false; }

    void paint(QPainter& painter) const override;
    std::vector<std::string> fieldNames() const override;
    std::optional<FieldValue> field(std::string_view name) const override;

protected:
    QRect paintArea() const override;

private:
    void changed(float& coordinate, float value);
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int borderWidth_ = 1;
};

// A picture stretched to the control's size.
class Image : public PaintedControl {
public:
    Image(Container& container, std::string name);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    void paint(QPainter& painter) const override;

private:
    Picture picture_;
};

} // namespace plovix
