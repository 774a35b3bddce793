// A scripted press gives the focus as a press from the window system does, measured against Qt's
// own handling of such a press, which QTest delivers as one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/controls.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/painted.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/rich_text.h"
#include "ui/toolkit/window.h"

namespace plovix {
namespace {

// A window with one control of each kind: widgets, a picture box with a label painted on it, a
// frame with a label, a disabled button, and the room between them on the canvas.
class ClickFocusTest : public testing::Test {
protected:
    ClickFocusTest() {
        form.move(0, 0, 15000, 9000);
        canvas.move(0, 0, 15000, 9000);
        start.move(0, 0, 3000, 375);
        line.move(0, 600, 3000, 375);
        editor.move(0, 1200, 3000, 1500);
        list.move(0, 3000, 3000, 1500);
        files.move(0, 4800, 3000, 1500);
        button.move(3600, 0, 1500, 450);
        disabled.move(3600, 600, 1500, 450);
        disabled.setEnabled(false);
        check.move(3600, 1200, 1500, 450);
        bar.move(3600, 1800, 3000, 300);
        viewer.move(3600, 2400, 3000, 1500);
        palette.move(7200, 0, 3000, 3000);
        swatch.move(300, 300, 600, 600);
        frame.move(7200, 3600, 3000, 3000);
        onFrame.move(300, 600, 1200, 450);
        onCanvas.move(11000, 600, 1500, 450);
        form.show();
        QApplication::processEvents();
    }

    // Where a control shows on the screen: the widget that a press at its centre lands on, as the
    // window system finds it, and the point of that widget.
    std::pair<QWidget*, QPoint> underCentreOf(const Control& control) const {
        const QWidget* surface =
            control.widget() != nullptr ? control.widget() : control.container()->surface();
        const QPoint centre =
            control.widget() != nullptr ? control.widget()->rect().center() : control.pixelRect().center();
        const QPoint inWindow = surface->mapTo(form.widget(), centre);
        QWidget* target = form.widget()->childAt(inWindow);
        if (target == nullptr) target = form.widget();
        return {target, target->mapFrom(form.widget(), inWindow)};
    }

    Window form{"Form1"};
    PictureBox canvas{form, "Picture1"};
    TextBox start{canvas, "Text1(0)"};
    TextBox line{canvas, "Text1(1)"};
    TextBox editor{canvas, "Text2", TextBox::Kind::MultiLineWithScrollBar};
    ListBox list{canvas, "List4"};
    FileListBox files{canvas, "File1"};
    Button button{canvas, "Command2", "Refresh"};
    Button disabled{canvas, "Command3", "Off"};
    CheckBox check{canvas, "Check1", "Co-ordinates"};
    HScrollBar bar{canvas, "HScroll1(0)"};
    RichTextBox viewer{canvas, "RichTextBox1"};
    PictureBox palette{canvas, "Picture2"};
    Label swatch{palette, "Label13(0)"};
    Frame frame{canvas, "Frame1", "Diagnosis"};
    Label onFrame{frame, "Label17"};
    Label onCanvas{canvas, "Label1", "Welcome"};
};

TEST_F(ClickFocusTest, AScriptedPressMovesTheFocusAsARealOneDoes) {
    const std::vector<Control*> targets = {&line, &editor, &list,    &files,  &button, &disabled, &check,
                                           &bar,  &viewer, &palette, &swatch, &frame,  &onFrame,  &onCanvas};
    const auto focusAfter = [&](const std::function<void()>& press) {
        start.setFocus();
        press();
        QApplication::processEvents();
        const Control* focus = form.focusedControl();
        return focus != nullptr ? focus->name() : std::string("none");
    };
    std::vector<std::string> focused;
    for (Control* target : targets) {
        const std::string real = focusAfter([&] {
            const auto [widget, point] = underCentreOf(*target);
            QTest::mousePress(widget, Qt::LeftButton, {}, point);
            QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
        });
        const std::string scripted = focusAfter([&] { input::click(*target); });
        EXPECT_EQ(scripted, real) << target->name();
        focused.push_back(target->name() + ": " + real);
    }
    // The measure itself: a press gives the focus to what takes it on a click, a painted control's
    // to its picture box, and a disabled control's to the picture box under it.
    EXPECT_EQ(focused,
              (std::vector<std::string>{"Text1(1): Text1(1)", "Text2: Text2", "List4: List4", "File1: File1",
                                        "Command2: Command2", "Command3: Picture1", "Check1: Check1",
                                        "HScroll1(0): HScroll1(0)", "RichTextBox1: RichTextBox1",
                                        "Picture2: Picture2", "Label13(0): Picture2", "Frame1: Picture1",
                                        "Label17: Picture1", "Label1: Picture1"}));
}

} // namespace
} // namespace plovix
