// The main window's frame: outer geometry in twips, caption, icon, the keys that reach it, the
// register of every control by name, and ending the program at once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/toolkit/control.h"

class QWidget;

namespace plovix {

class Picture;

class Window : public Container {
public:
    explicit Window(std::string name = "Form1");
    ~Window() override;

    // Left, top, width and height (inherited) are those of the outer window, frame included.
    // The client area (the window's own surface) in twips.
    float clientWidth() const;
    float clientHeight() const;

    // The caption is the window's text.
    std::string caption() const { return text(); }
    void setCaption(const std::string& caption) { setText(caption); }
    void setIcon(const Picture& icon);

    // Every control of this window, in the order of creation, and one by name.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name) const;

    // Tab order: the focus goes from each to the next.
    void setTabOrder(const std::vector<Control*>& order);

    // The control with the focus, or nullptr.
    Control* focusedControl() const;

    // Shows the window and makes it the active one.
    void show();

    // Ends the program at once: runs onEnd (replay prints its line there), flushes the standard
    // streams and exits with status 0 without running anything else.
    [[noreturn]] void endProgram();
    std::function<void()> onEnd;

    // Called after an action whose handlers threw (event_dispatch.h), once the outermost handler
    // has returned: the window tells the user, and the program goes on.
    std::function<void()> onActionFailed;

    std::vector<std::string> fieldNames() const override;

protected:
    void applyGeometry() override;
    void applyColors() override;
    void applyText() override;

private:
    friend class Control;
    friend class WindowWidget;
    void setWindowSelf();
    void paintSurface(QPainter& painter) const;
    void mousePress(QPoint pixel, int button, int shift);
    void mouseMove(QPoint pixel, int buttons, int shift);
    void mouseRelease(QPoint pixel, int button, int shift);
    void registerControl(Control* control);
    void unregisterControl(Control* control);
    std::vector<Control*> controls_;
    std::map<std::string, Control*> byName_;
};

} // namespace plovix
