// The control base: geometry in twips, visibility, colours, font, focus, hooks and dump fields;
// containers and the controls painted on their surface.
#include "ui/toolkit/control.h"

#include <QPainter>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "expr/failure.h"
#include "ui/toolkit/event_dispatch.h"
#include "ui/toolkit/event_widget.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/window.h"

namespace plovix {

namespace {

// Name of the Qt dynamic property that stores a widget's Control pointer as an integer;
// setControlOf writes it and controlOf reads it.
constexpr const char* kControlProperty = "plovixControl";
constexpr float kMinFontSize = 1.0f;
constexpr float kMaxFontSize = 2160.0f;

// Rejects NaN and both infinities. Used alone for left and top, which may be negative.
void checkFinite(float value) {
    if (!std::isfinite(value)) throw Failure("invalid property value");
}

// Also rejects negative values, for width and height; zero is accepted.
void checkSize(float value) {
    checkFinite(value);
    if (value < 0) throw Failure("invalid property value");
}

// Sets one geometry value, undoing it when the new geometry cannot be applied.
template <typename Apply> void setGeometryValue(float& slot, float value, Apply&& apply) {
    // The old value is restored and the old geometry applied again, so the widget matches the
    // stored value before the Failure is rethrown. For example, if width is 300 and setting 500
    // makes apply throw, width is back at 300 and the widget again has the 300-twip geometry.
    const float old = slot;
    slot = value;
    try {
        apply();
    } catch (const Failure&) {
        slot = old;
        apply();
        throw;
    }
}

} // namespace

// Walks up the parent chain, so a widget nested inside a control's widget resolves to that
// control. Returns nullptr when no ancestor carries the property.
Control* controlOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid()) return reinterpret_cast<Control*>(v.value<quintptr>());
    }
    return nullptr;
}

void setControlOf(QWidget* widget, Control* control) {
    widget->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(control)));
}

void checkFontSize(float points) {
    if (!std::isfinite(points) || points < kMinFontSize || points > kMaxFontSize)
        throw Failure("invalid font size");
}

// The window passes no container, so its window_ stays nullptr here. Any other control takes its
// window from the container, joins the end of the container's children, and registers with the
// window when there is one.
Control::Control(Container* container, std::string name) : name_(std::move(name)), container_(container) {
    if (container_ == nullptr) return; // the window registers itself
    window_ = container_->window();
    container_->children_.push_back(this);
    if (window_ != nullptr) window_->registerControl(this);
}

// Clearing the container's pressed_ keeps a later release from reaching this destroyed control.
// The QPointer yields nullptr if the widget is already gone, and deleting nullptr does nothing.
Control::~Control() {
    if (container_ != nullptr) {
        auto& siblings = container_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (container_->pressed_ == this) container_->pressed_ = nullptr;
    }
    if (window_ != nullptr && window_ != this) window_->unregisterControl(this);
    delete widget_.data();
}

void Control::adoptWidget(QWidget* widget) {
    widget_ = widget;
    widget->setObjectName(QString::fromStdString(name_));
    // Among the widgets of a container the one created earlier lies on top.
    if (container_ != nullptr) widget->lower();
    // Applies the state already held, so values set before the widget existed reach it now.
    applyGeometry();
    applyColors();
    applyFont();
    applyText();
}

void Control::setLeft(float twips) {
    // Validation runs before the slot changes, so a rejected value leaves the geometry untouched.
    checkFinite(twips);
    setGeometryValue(left_, twips, [this] { applyGeometry(); });
}

void Control::setTop(float twips) {
    checkFinite(twips);
    setGeometryValue(top_, twips, [this] { applyGeometry(); });
}

void Control::setWidth(float twips) {
    checkSize(twips);
    setGeometryValue(width_, twips, [this] { applyGeometry(); });
}

void Control::setHeight(float twips) {
    checkSize(twips);
    setGeometryValue(height_, twips, [this] { applyGeometry(); });
}

// The four setters run in order and each can throw. In move(0, 0, -1, 10), left and top are set,
// width throws, and height is never reached.
void Control::move(float left, float top, float width, float height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

QRect Control::pixelRect() const {
    return twipsRectToPixels(left_, top_, width_, height_);
}

void Control::applyGeometry() {
    if (widget_) widget_->setGeometry(pixelRect());
}

// visible_ is stored even without a widget, so shown() and the dump see it. losesFocus is computed
// before hiding; it is true when the focus widget is the control's widget or lies inside it.
void Control::setVisible(bool visible) {
    visible_ = visible;
    if (!widget_) return;
    QWidget* focused = widget_->window()->focusWidget();
    const bool losesFocus =
        !visible && focused != nullptr && (focused == widget_.data() || widget_->isAncestorOf(focused));
    widget_->setVisible(visible);
    // A hidden control must not keep taking keys: the focus moves on along the tab order, as the
    // platform does when the window is active (it does not while the window is inactive).
    if (losesFocus) moveFocusOnFrom(widget_.data());
}

// Follows Qt's focus chain until it comes back round to the hidden widget. It skips top-level
// windows and the hidden widget's own descendants, and focuses the first widget that is visible
// within its window, enabled and accepts Tab focus. If none qualifies, the focus is left where it
// is.
void Control::moveFocusOnFrom(QWidget* hidden) {
    for (QWidget* w = hidden->nextInFocusChain(); w != nullptr && w != hidden; w = w->nextInFocusChain()) {
        if (w->isWindow() || hidden->isAncestorOf(w)) continue;
        if (w->isVisibleTo(w->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// A control inside a hidden frame is not shown even though its own visible_ is true.
bool Control::shown() const {
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
    // Only widgetless controls repaint here, so a painted control redraws with its new enabled
    // state.
    repaintArea();
}

void Control::setBackColor(ColorValue color) {
    // The result is discarded; the call only checks the value, so a non-colour value throws before
    // back_ changes.
    toQColor(color);
    back_ = color;
    applyColors();
}

void Control::setForeColor(ColorValue color) {
    toQColor(color);
    fore_ = color;
    applyColors();
}

// Back and fore colours go into all three palette groups, so inactive and disabled widgets keep
// the same colours. Auto-fill makes the widget actually paint its Window colour.
void Control::applyColors() {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, toQColor(back_));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, toQColor(fore_));
    }
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void Control::setText(const std::string& text) {
    text_ = text;
    applyText();
}

void Control::setFont(const FontSpec& font) {
    // Checked before storing, so a bad size leaves the font unchanged.
    checkFontSize(font.size);
    font_ = font;
    applyFont();
}

void Control::setFontName(const std::string& name) {
    // Starts from the virtual font() and ends in setFont, so subclass overrides and the size check
    // both apply.
    FontSpec f = font();
    f.name = name;
    setFont(f);
}

void Control::setFontSize(float points) {
    FontSpec f = font();
    f.size = points;
    setFont(f);
}

void Control::setFontBold(bool bold) {
    FontSpec f = font();
    f.bold = bold;
    setFont(f);
}

QFont Control::qfont() const {
    const FontSpec f = font();
    return makeFont(f.name, f.size, f.bold);
}

void Control::applyFont() {
    if (widget_) widget_->setFont(qfont());
}

void Control::setToolTip(const std::string& text) {
    toolTip_ = text;
    if (widget_) widget_->setToolTip(QString::fromStdString(text));
}

// False for controls without a widget, so painted controls never take the focus.
bool Control::canTakeFocus() const {
    return widget_ && widget_->focusPolicy() != Qt::NoFocus;
}

void Control::setFocus() {
    if (!canTakeFocus() || !shown() || !enabled_) throw Failure("control cannot take the focus");
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    // Only the widget itself counts; a focused widget nested inside it does not.
    return widget_ && widget_->window()->focusWidget() == widget_.data();
}

// The base version acts only for widgetless controls with a container, padding the rectangle by 2
// pixels on each side.
void Control::repaintArea() const {
    if (container_ != nullptr && widget_ == nullptr)
        container_->repaintRect(pixelRect().adjusted(-2, -2, 2, 2));
}

std::vector<std::string> Control::fieldNames() const {
    return {"visible", "shown", "enabled", "left",     "top",   "width",  "height",
            "back",    "fore",  "text",    "fontsize", "focus", "tooltip"};
}

// Membership is tested against the virtual fieldNames(), so a name a subclass drops is unknown
// here. Any listed name not matched above falls to the text branch at the end.
std::optional<FieldValue> Control::field(std::string_view name) const {
    const auto names = fieldNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) return std::nullopt;
    FieldValue f;
    if (name == "visible" || name == "shown" || name == "enabled" || name == "focus") {
        f.kind = FieldValue::Kind::Flag;
        f.flag = name == "visible"   ? visible_
                 : name == "shown"   ? shown()
                 : name == "enabled" ? enabled_
                                     : hasFocus();
        return f;
    }
    if (name == "left") return FieldValue::ofNumber(left_);
    if (name == "top") return FieldValue::ofNumber(top_);
    if (name == "width") return FieldValue::ofNumber(width_);
    if (name == "height") return FieldValue::ofNumber(height_);
    if (name == "fontsize") return FieldValue::ofNumber(font().size);
    if (name == "back" || name == "fore") {
        f.kind = FieldValue::Kind::Color;
        f.color = name == "back" ? backColor() : foreColor();
        return f;
    }
    f.kind = FieldValue::Kind::Text;
    f.text = name == "tooltip" ? toolTip_ : text();
    return f;
}

// Every hook runs through the window's event dispatch, which keeps what it throws inside.
template <typename Hook, typename... Args>
static void callHook(Window* window, const Hook& hook, Args... args) {
    if (hook) {
        // Copying keeps the running function alive if the handler assigns a new hook. The
        // arguments are taken by value and captured by reference for the call.
        const Hook copy = hook; // a handler may replace its own hook
        dispatchEvent(window, [&] { copy(args...); });
    }
}

void Control::fireClick() {
    callHook(window_, onClick);
}
void Control::fireKeyDown(int keyCode, int shift) {
    callHook(window_, onKeyDown, keyCode, shift);
}
void Control::fireMouseDown(int button, int shift, float x, float y) {
    callHook(window_, onMouseDown, button, shift, x, y);
}
void Control::fireMouseMove(int button, int shift, float x, float y) {
    callHook(window_, onMouseMove, button, shift, x, y);
}
void Control::fireMouseUp(int button, int shift, float x, float y) {
    callHook(window_, onMouseUp, button, shift, x, y);
}
void Control::fireChange() {
    callHook(window_, onChange);
}

// Painted controls ------------------------------------------------------------------------------

void PaintedControl::setVisible(bool visible) {
    // The base call stores the flag; a painted control has no widget, so the container must
    // repaint its area.
    Control::setVisible(visible);
    repaintArea();
}

void PaintedControl::applyGeometry() {
    repaintArea();
}

// lastArea_ is mutable because this method is const. Moving a label from pixel x 10 to x 50
// invalidates the rectangle at 10 first, then the one at 50.
void PaintedControl::repaintArea() const {
    // The old place and the new one both need painting again.
    if (container() == nullptr) return;
    container()->repaintRect(lastArea_);
    lastArea_ = paintArea();
    container()->repaintRect(lastArea_);
}

void PaintedControl::applyColors() {
    repaintArea();
}
void PaintedControl::applyFont() {
    repaintArea();
}
void PaintedControl::applyText() {
    repaintArea();
}

QRect PaintedControl::paintArea() const {
    // For example, a pixelRect at (10, 10) of size 100×20 gives an area at (8, 8) of size 104×24.
    return pixelRect().adjusted(-2, -2, 2, 2);
}

// Containers ----------------------------------------------------------------------------------

Container::~Container() {
    // Children are not deleted here; detaching them keeps their destructors away from this
    // destroyed children_ list.
    for (Control* child : children_)
        child->container_ = nullptr;
}

PaintedControl* Container::paintedAt(QPoint pixel) const {
    // Scans in creation order and returns the first hit, since the earlier control lies on top. It
    // checks the control's own visible(), not shown(), and skips controls whose takesMouse() is
    // false, which by default means disabled ones.
    for (Control* child : children_) {
        auto* painted = dynamic_cast<PaintedControl*>(child);
        if (painted != nullptr && painted->visible() && painted->takesMouse() &&
            painted->pixelRect().contains(pixel))
            return painted;
    }
    return nullptr;
}

void Container::repaintRect(const QRect& pixels) {
    // A container without a surface ignores the request.
    if (QWidget* s = surface()) s->update(pixels);
}

void Container::paintChildren(QPainter& painter) const {
    // Reverse order paints earlier-created controls last, so they end up on top. Saving and
    // restoring stops one control's pen, brush or transform from reaching the next.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const auto* painted = dynamic_cast<const PaintedControl*>(*it);
        if (painted != nullptr && painted->visible()) {
            painter.save();
            painted->paint(painter);
            painter.restore();
        }
    }
}

// For a painted control the position is made relative to its top-left; the container's own pixels
// are already relative to the surface. For a control at (40, 30), a press at (55, 30) becomes (15,
// 0) pixels before the twips conversion.
static std::pair<float, float> twipsIn(const Control& control, QPoint pixel, bool painted) {
    const QPoint origin = painted ? control.pixelRect().topLeft() : QPoint();
    return {pixelToTwips(pixel.x() - origin.x()), pixelToTwips(pixel.y() - origin.y())};
}

void Container::routeMousePress(QPoint pixel, int button, int shift) {
    PaintedControl* target = paintedAt(pixel);
    // Recorded so the release and click go to the same target.
    pressed_ = target != nullptr ? static_cast<Control*>(target) : this;
    pressedButton_ = button;
    const auto [x, y] = twipsIn(*pressed_, pixel, target != nullptr);
    pressed_->fireMouseDown(button, shift, x, y);
}

void Container::routeMouseMove(QPoint pixel, int buttons, int shift) {
    // While buttons are held after a press, moves keep going to the pressed target even outside
    // it, where positions can be negative. Otherwise the target is found by hit-testing.
    Control* target = buttons != 0 && pressed_ != nullptr ? pressed_ : nullptr;
    if (target == nullptr) {
        PaintedControl* painted = paintedAt(pixel);
        target = painted != nullptr ? static_cast<Control*>(painted) : this;
    }
    const auto [x, y] = twipsIn(*target, pixel, target != this);
    target->fireMouseMove(buttons, shift, x, y);
}

void Container::routeMouseRelease(QPoint pixel, int button, int shift) {
    Control* target = pressed_ != nullptr ? pressed_ : this;
    const bool painted = target != this;
    const auto [x, y] = twipsIn(*target, pixel, painted);
    // For the container itself, inside means within its surface's rectangle.
    const bool inside = painted ? target->pixelRect().contains(pixel) : surface()->rect().contains(pixel);
    const bool sameButton = button == pressedButton_;
    // Cleared before the hooks run, so a hook that presses again or destroys the target finds no
    // stale state. Pressing left on a label, dragging off and releasing gives MouseUp but no
    // Click; so does a release with a different button than the one pressed.
    pressed_ = nullptr;
    pressedButton_ = 0;
    target->fireMouseUp(button, shift, x, y);
    if (inside && sameButton) target->fireClick();
}

} // namespace plovix
