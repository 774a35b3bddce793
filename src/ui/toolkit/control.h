// Base of every control: name, geometry in twips of its container, colours, font, focus and the
// event hooks; containers (window, picture box, frame) and the controls that they paint themselves.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/units.h"

class QPainter;

namespace plovix {

class Container;
class Window;

// Mouse buttons and the modifier state, as the event hooks receive them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Colours that controls have when nothing sets them.
inline constexpr ColorValue kSystemFace = rgbValue(240, 240, 240);
inline constexpr ColorValue kSystemWindow = rgbValue(255, 255, 255);
inline constexpr ColorValue kSystemText = rgbValue(0, 0, 0);

// Throws Failure for a font size outside 1..2160 points.
void checkFontSize(float points);

struct FontSpec {
    std::string name = "MS Sans Serif";
    float size = 8.25f; // points
    bool bold = false;
};

// One field of a control, as replay's dump reads it; replay formats it.
struct FieldValue {
    enum class Kind { Number, Text, Color, Flag, Rows };
    Kind kind = Kind::Number;
    double number = 0;
    std::string text;
    ColorValue color = 0;
    bool flag = false;
    std::vector<std::string> rows; // Rows: the list's rows, number = their count

    static FieldValue ofNumber(double value) {
        FieldValue f;
        f.number = value;
        return f;
    }
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // "Text1(0)", "List4", "Picture1": also the Qt object name of the control's widget.
    const std::string& name() const { return name_; }
    Container* container() const { return container_; }
    Window* window() const { return window_; }
    // The control's own widget; nullptr for controls painted by their container and for timers.
    QWidget* widget() const { return widget_.data(); }

    // Geometry in twips of the container, kept exactly as given (single precision). A negative
    // width or height, or a value that is not finite, throws Failure and changes nothing.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    virtual void setLeft(float twips);
    virtual void setTop(float twips);
    virtual void setWidth(float twips);
    virtual void setHeight(float twips);
    void move(float left, float top, float width, float height);
    // The rectangle in pixels of the container.
    QRect pixelRect() const;

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    // Visible, and so is every container up to the window.
    bool shown() const;
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    virtual ColorValue backColor() const { return back_; }
    virtual ColorValue foreColor() const { return fore_; }
    // Throw Failure for a value that is no colour value.
    virtual void setBackColor(ColorValue color);
    virtual void setForeColor(ColorValue color);

    // Caption or text.
    virtual std::string text() const { return text_; }
    virtual void setText(const std::string& text);

    virtual FontSpec font() const { return font_; }
    virtual void setFont(const FontSpec& font);
    void setFontName(const std::string& name);
    // Points; throws Failure outside 1..2160.
    void setFontSize(float points);
    void setFontBold(bool bold);
    QFont qfont() const;

    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(const std::string& text);

    // Throws Failure when the control cannot take the focus: not shown, disabled, or of a kind
    // that never takes it.
    void setFocus();
    bool hasFocus() const;
    virtual bool canTakeFocus() const;

    // Event hooks. Positions are twips of the control; button 1 left, 2 right, 4 middle (in a
    // move: the buttons held); shift 1 Shift, 2 Ctrl, 4 Alt; key codes are the platform's virtual
    // key codes (keycodes.h).
    std::function<void()> onClick;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int button, int shift, float x, float y)> onMouseMove;
    std::function<void(int button, int shift, float x, float y)> onMouseUp;
    // A dragged control dropped on this one / dragged over it (position in twips of this one;
    // state 0 enter, 1 leave, 2 over).
    std::function<void(Control& source, float x, float y)> onDragDrop;
    std::function<void(Control& source, float x, float y, int state)> onDragOver;
    // Text boxes: every change of the text. Scroll bars: every change of the value.
    std::function<void()> onChange;

    // Dump fields: the names this control has, in dump order, and one field's value.
    virtual std::vector<std::string> fieldNames() const;
    virtual std::optional<FieldValue> field(std::string_view name) const;

    // Events as they arrive, from Qt or from a synthetic source; each calls its hook.
    void fireClick();
    void fireKeyDown(int keyCode, int shift);
    void fireMouseDown(int button, int shift, float x, float y);
    void fireMouseMove(int button, int shift, float x, float y);
    void fireMouseUp(int button, int shift, float x, float y);
    void fireChange();

protected:
    // A control of `container` (nullptr only for the window itself), registered with its window.
    Control(Container* container, std::string name);
    // Takes ownership of the control's widget (parented to the container's surface), below the
    // widgets created before it.
    void adoptWidget(QWidget* widget);
    // Called after the geometry, visibility, colours, font or text changed.
    virtual void applyGeometry();
    virtual void applyColors();
    virtual void applyFont();
    virtual void applyText() {}
    // Container-painted controls: ask the container to repaint them.
    virtual void repaintArea() const;

    std::string text_;
    bool enabled_ = true;

private:
    friend class Container;
    friend class Window;
    static void moveFocusOnFrom(QWidget* hidden);
    std::string name_;
    Container* container_ = nullptr;
    Window* window_ = nullptr;
    QPointer<QWidget> widget_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    ColorValue back_ = kSystemFace;
    ColorValue fore_ = kSystemText;
    FontSpec font_;
    std::string toolTip_;
};

// A control that lies on its container's surface and is painted by it (labels, shapes, lines, the
// image): below every widget of the container; among themselves the one created earlier on top.
class PaintedControl : public Control {
public:
    virtual void paint(QPainter& painter) const = 0;
    // Whether a press on it reaches it (otherwise the container takes it).
    virtual bool takesMouse() const { return enabled(); }
    void setVisible(bool visible) override;

protected:
    using Control::Control;
    void applyGeometry() override;
    void applyColors() override;
    void applyFont() override;
    void applyText() override;
    void repaintArea() const override;
    // The pixels of the container that painting it touches.
    virtual QRect paintArea() const;

private:
    mutable QRect lastArea_;
};

// A control that holds others: the window, picture boxes, the frame.
class Container : public Control {
public:
    ~Container() override;
    // The widget that child widgets live in.
    virtual QWidget* surface() const { return widget(); }
    const std::vector<Control*>& children() const { return children_; }
    // The painted control at a pixel position of the surface that takes the mouse there, if any.
    PaintedControl* paintedAt(QPoint pixel) const;
    // Repaints a part of the surface (pixels of the surface).
    virtual void repaintRect(const QRect& pixels);

protected:
    using Control::Control;
    // Paints the painted controls, later ones first.
    void paintChildren(QPainter& painter) const;
    // Routes a mouse event of the surface to the painted control under it, or to the container.
    void routeMousePress(QPoint pixel, int button, int shift);
    void routeMouseMove(QPoint pixel, int buttons, int shift);
    void routeMouseRelease(QPoint pixel, int button, int shift);

private:
    friend class Control;
    std::vector<Control*> children_;
    Control* pressed_ = nullptr; // where the last press went, for its release and click
    int pressedButton_ = 0;
};

} // namespace plovix
