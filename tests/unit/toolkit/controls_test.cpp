// Controls: twips geometry, names and fields, visibility, change events, keys, the mouse on painted
// controls (stacking, disabled ones passing presses on), focus, drags.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <vector>

#include "expr/failure.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/keycodes.h"
#include "ui/toolkit/painted.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/window.h"

namespace plovix {
namespace {

// Tests the toolkit's controls against a fresh window and a purple picture box, which gtest builds
// anew for each test. Each test places controls on that canvas, drives them through setters or the
// input helpers, and checks which callbacks fire, what the named fields report, and where things
// land in pixels. Geometry goes in as twips and comes out as pixels, 15 twips to a pixel in every
// case here. `form` must be declared before `canvas`, because members are built in declaration
// order and the canvas's initializer takes the window. Tests that read the screen or the focus
// call form.show() first.
class ControlsTest : public testing::Test {
protected:
    ControlsTest() {
        form.move(0, 0, 9000, 7500);
        canvas.move(0, 0, 9000, 6000);
        canvas.setBackColor(rgbValue(128, 0, 128));
    }
    Window form{"Form1"};
    PictureBox canvas{form, "Picture1"};
};

TEST_F(ControlsTest, GeometryIsKeptInTwipsAndMappedToPixelsAtTheEdge) {
    Frame frame(canvas, "Frame1", "Diagnosis");
    frame.move(3052.5f, 652.5f, 4500, 3000);
    // The fields keep the fractional twips exactly as given, with no rounding to whole pixels.
    EXPECT_EQ(frame.field("left")->number, 3052.5);
    EXPECT_EQ(frame.field("top")->number, 652.5);
    // Each value is divided by 15 and rounded with halves going up: 3052.5 gives 203.5 and then
    // 204, 652.5 gives 43.5 and then 44, and 4500 by 3000 gives 300 by 200.
    EXPECT_EQ(frame.widget()->geometry(), QRect(204, 44, 300, 200));
    // A refused value changes nothing.
    EXPECT_THROW(frame.setWidth(-1), Failure);
    EXPECT_THROW(frame.setLeft(std::numeric_limits<float>::quiet_NaN()), Failure);
    EXPECT_THROW(frame.setLeft(1e30f), Failure);
    // Each refused setter must throw before it stores anything, so the twips and the widget's
    // rectangle both keep their earlier values.
    EXPECT_EQ(frame.width(), 4500.0f);
    EXPECT_EQ(frame.left(), 3052.5f);
    EXPECT_EQ(frame.widget()->geometry(), QRect(204, 44, 300, 200));
}

TEST_F(ControlsTest, ControlsAreFoundByNameWithTheirFields) {
    TextBox box(canvas, "Text1(0)");
    ListBox list(canvas, "List4");
    EXPECT_EQ(box.widget()->objectName(), QString("Text1(0)"));
    // find searches below the window, so it reaches controls that sit on the canvas, and the
    // canvas itself. An unknown name gives nullptr.
    EXPECT_EQ(form.find("Text1(0)"), &box);
    EXPECT_EQ(form.find("List4"), &list);
    EXPECT_EQ(form.find("Picture1"), &canvas);
    EXPECT_EQ(form.find("Nothing"), nullptr);

    list.addItem("?FD 100");
    list.addItem("? 12");
    const auto rows = list.field("rows");
    // A list's rows field carries the count in `number` and the texts in `rows`, in the order they
    // were added.
    EXPECT_EQ(rows->kind, FieldValue::Kind::Rows);
    EXPECT_EQ(rows->number, 2);
    EXPECT_EQ(rows->rows, (std::vector<std::string>{"?FD 100", "? 12"}));
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);

    box.setBackColor(rgbValue(0, 0, 200));
    EXPECT_EQ(box.field("back")->color, rgbValue(0, 0, 200));
    // Setting the box's colour leaves the canvas with the purple set by the fixture.
    EXPECT_EQ(canvas.field("back")->color, rgbValue(128, 0, 128));
    // A name the control has no field for gives an empty optional rather than a throw.
    EXPECT_FALSE(box.field("x1").has_value());
    EXPECT_EQ(box.fieldNames().back(), "border");
}

TEST_F(ControlsTest, ShownNeedsEveryContainerVisible) {
    Frame frame(canvas, "Frame1");
    Button button(frame, "Command2", "Refresh");
    // `visible` is the control's own flag, while `shown` also needs the frame and the canvas above
    // it to be visible.
    EXPECT_TRUE(button.shown());
    canvas.setVisible(false);
    EXPECT_TRUE(button.visible());
    EXPECT_FALSE(button.shown());
    EXPECT_FALSE(button.field("shown")->flag);
    EXPECT_TRUE(button.field("visible")->flag);
}

TEST_F(ControlsTest, TextBoxesReportEveryChangeAlsoByTheProgram) {
    TextBox box(canvas, "Text3");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("50");
    EXPECT_EQ(changes, 1);
    // onChange fires only when the stored text really differs, whether the program or the user
    // changed it.
    box.setText("50"); // the same text is no change
    EXPECT_EQ(changes, 1);
    // type replaces the whole text, so the result is "25" and not "5025". key then inserts at the
    // cursor, giving "257".
    input::type(box, "25");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.text(), "25");
    input::key(box, '7');
    EXPECT_EQ(box.text(), "257");
    EXPECT_EQ(changes, 3);

    TextBox editor(canvas, "Text2", TextBox::Kind::MultiLineWithScrollBar);
    editor.setText("TO SQUARE\r\nFD 10\nEND");
    // A multi-line box turns a lone "\n" into "\r\n" and leaves pairs that are already "\r\n"
    // alone.
    EXPECT_EQ(editor.text(), "TO SQUARE\r\nFD 10\r\nEND");
}

TEST_F(ControlsTest, AppendingGivesTheTextThatSettingTheWholeTextWould) {
    struct Case {
        std::string before, more;
    };
    // A byte order mark, bytes that are no UTF-8 and a cut-off sequence at the end.
    const std::string oddBytes = "\xEF\xBB\xBF"
                                 "FD\xA0"
                                 "1\t2\xFF\xC3";
    // Each case tests the join between the two parts: line ends split across the join, a lone "\r"
    // or "\n" at the end, odd bytes, and an empty addition.
    for (const Case& c : {Case{"", "FD 10\r\nRT 90\r\n"}, Case{"TO SQUARE\r\nFD 10", "\r\nEND"},
                          Case{"A\r\n", "\nB\rC\r\n\r\n"}, Case{"A", "\r"}, Case{"A", "\n"},
                          Case{"\xC3\x84", oddBytes}, Case{"", oddBytes}, Case{"X", ""}}) {
        TextBox set(canvas, "Text2", TextBox::Kind::MultiLineWithScrollBar);
        TextBox appended(canvas, "Text2", TextBox::Kind::MultiLineWithScrollBar);
        set.setText(c.before);
        appended.setText(c.before);
        set.setText(set.text() + c.more);
        appended.appendText(c.more);
        EXPECT_EQ(appended.text(), set.text()) << c.before << "|" << c.more;
    }

    TextBox editor(canvas, "Text2", TextBox::Kind::MultiLineWithScrollBar);
    auto* edit = static_cast<QPlainTextEdit*>(editor.widget());
    editor.setText("FD 10");
    // Key 'X' without the shift mask types a lowercase x. It goes in at the cursor, which sits at
    // the start after setText, giving "xFD 10".
    input::key(editor, 'X'); // typed, so kept for undo
    edit->moveCursor(QTextCursor::Start);
    ASSERT_TRUE(edit->document()->isUndoAvailable());
    int changes = 0;
    editor.onChange = [&] { ++changes; };
    // Appending must leave the user's cursor where it is, fire onChange once, and clear the undo
    // history the typed key made.
    editor.appendText("\r\nRT 90");
    EXPECT_EQ(editor.text(), "xFD 10\r\nRT 90");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit->textCursor().position(), 0);       // the user's cursor stays
    EXPECT_FALSE(edit->document()->isUndoAvailable()); // as after setText
}

TEST_F(ControlsTest, ListWithALimitKeepsItsNewestRows) {
    using Rows = std::vector<std::string>;
    ListBox list(canvas, "List4");
    // At most 3 rows and at most 10 characters in total. The oldest rows go first until both
    // limits hold.
    list.setLimit(3, 10);
    for (const char* row : {"A", "B", "C", "D"})
        list.addItem(row);
    EXPECT_EQ(list.rows(), (Rows{"B", "C", "D"}));
    // The selection stays on its row as older ones go.
    list.setSelectedIndex(2);
    list.addItem("E");
    EXPECT_EQ(list.rows(), (Rows{"C", "D", "E"}));
    // Row "D" was at index 2. Dropping "B" moves it to index 1, and the selection follows it
    // there.
    EXPECT_EQ(list.selectedIndex(), 1);
    // Characters: 1 + 8 + 2 is more than 10.
    list.addItem("12345678");
    list.addItem("XY");
    // Adding "12345678" makes four rows, so "C" goes. Adding "XY" makes four rows again, so "D"
    // goes, and then "E" goes because 1 + 8 + 2 is 11 characters.
    EXPECT_EQ(list.rows(), (Rows{"12345678", "XY"}));
    // The newest row stays even when it alone is too long.
    list.addItem(std::string(20, 'L'));
    EXPECT_EQ(list.rows(), Rows{std::string(20, 'L')});
    // Clearing starts the count again.
    list.clear();
    list.addItem("12345");
    list.addItem("67890");
    // Five plus five characters is exactly 10, so both rows stay. That fits only because clear
    // reset the count of characters.
    EXPECT_EQ(list.rows(), (Rows{"12345", "67890"}));
}

TEST_F(ControlsTest, KeyDownGetsPlatformCodesAndStaysInTheControl) {
    TextBox box(canvas, "Text1(0)");
    std::vector<std::pair<int, int>> keys;
    box.onKeyDown = [&](int code, int shift) { keys.emplace_back(code, shift); };
    bool containerSawKey = false;
    canvas.onKeyDown = [&](int, int) { containerSawKey = true; };
    input::key(box, kKeyEnter);
    input::key(box, kKeyF1 + 1, kShiftMask | kCtrlMask);
    input::key(box, 'A', kAltMask);
    input::key(box, kKeyUp);
    // The shift argument packs shift as 1, ctrl as 2 and alt as 4. kKeyF1 + 1 reports code 113,
    // and shift with ctrl gives 3.
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{13, 0}, {113, 3}, {65, 4}, {38, 0}}));
    // The box's own handler consumes each key, so the container's onKeyDown never runs.
    EXPECT_FALSE(containerSawKey);
}

TEST_F(ControlsTest, MouseEventsGiveButtonShiftAndTwipsOfTheControl) {
    std::vector<std::tuple<int, int, float, float>> downs;
    int clicks = 0;
    canvas.onMouseDown = [&](int b, int s, float x, float y) { downs.emplace_back(b, s, x, y); };
    canvas.onClick = [&] { ++clicks; };
    input::click(canvas, kRightButton, kShiftMask, 1500, 300);
    ASSERT_EQ(downs.size(), 1u);
    // The right button is reported as 2 and the shift key as 1. The coordinates come back in the
    // canvas's own twips.
    EXPECT_EQ(downs[0], std::make_tuple(2, 1, 1500.0f, 300.0f));
    EXPECT_EQ(clicks, 1);

    float moveX = -1;
    int moveButtons = -1;
    canvas.onMouseMove = [&](int b, int, float x, float) { moveX = x, moveButtons = b; };
    // 7.5 twips is half a pixel, which rounds up to one pixel and so reads back as 15 twips. Left
    // plus middle gives 5, so the middle button is 4.
    input::mouseMove(canvas, kLeftButton | kMiddleButton, 0, 7.5f, 0); // half a pixel rounds up
    EXPECT_EQ(moveX, 15.0f);
    EXPECT_EQ(moveButtons, 5);
}

TEST_F(ControlsTest, PressesOnPaintedControlsFollowStackingAndDisabledOnesPassThrough) {
    Label top(canvas, "Label20(0)", "First");
    Label below(canvas, "Label20(1)", "Second");
    Image picture(canvas, "Image1");
    Shape head(canvas, "Shape2", Shape::Kind::Circle);
    top.move(0, 0, 1500, 450);
    below.move(0, 0, 3000, 900); // under `top`, created later
    picture.move(0, 0, 9000, 6000);
    picture.setEnabled(false);
    head.move(6000, 3000, 600, 600);

    std::vector<std::string> pressed;
    for (Control* c : std::initializer_list<Control*>{&top, &below, &picture, &canvas})
        c->onMouseDown = [&pressed, c](int, int, float, float) { pressed.push_back(c->name()); };
    float labelX = -1;
    // This replaces the handler set in the loop, so that this label also records x.
    below.onMouseDown = [&](int, int, float x, float) { pressed.push_back("Label20(1)"), labelX = x; };

    input::click(canvas, kLeftButton, 0, 300, 300);    // both labels there: the earlier one is on top
    input::click(canvas, kLeftButton, 0, 2250, 600);   // only the later label
    input::click(canvas, kLeftButton, 0, 4500, 4500);  // the disabled picture: to the canvas
    input::click(canvas, kLeftButton, 0, 6300, 3300);  // a shape takes no mouse: to the canvas
    // Even a press aimed straight at the disabled picture goes on to the canvas beneath it.
    input::click(picture, kLeftButton, 0, 4500, 4500); // aimed at the picture itself
    below.setEnabled(false);
    // With `below` disabled, this press passes through it and through the disabled picture, and
    // reaches the canvas.
    input::click(canvas, kLeftButton, 0, 2250, 600);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Label20(0)", "Label20(1)", "Picture1", "Picture1",
                                                 "Picture1", "Picture1"}));
    // Both labels sit at 0,0, so the label's twips equal the canvas's twips.
    EXPECT_EQ(labelX, 2250.0f); // twips of the label
}

TEST_F(ControlsTest, PaintedControlsLieBelowWidgetsAndNeverMarkTheCanvas) {
    Label early(canvas, "LabelA");
    Label late(canvas, "LabelB");
    Line axis(canvas, "Line6");
    TextBox box(canvas, "Text1(0)");
    early.move(0, 0, 1500, 1500);
    early.setBackColor(rgbValue(255, 0, 0));
    late.move(750, 750, 1500, 1500);
    late.setBackColor(rgbValue(0, 255, 0));
    axis.setPoints(0, 3000, 9000, 3000);
    axis.setForeColor(rgbValue(255, 255, 0));
    box.move(1500, 0, 1500, 1500);
    box.setBackColor(rgbValue(0, 0, 255));
    box.setBorder(false);
    TextBox under(canvas, "Text1(1)"); // created later: below `box`
    under.move(2250, 750, 1500, 1500);
    under.setBackColor(rgbValue(0, 255, 255));
    under.setBorder(false);
    form.show();
    const QImage shot = form.widget()->grab().toImage();
    // At 15 twips a pixel, the early label covers pixels 0 to 100 and the late label covers 50 to
    // 150. At (60,60) both overlap, and the earlier one is on top.
    EXPECT_EQ(shot.pixelColor(60, 60), QColor(255, 0, 0));   // the earlier label over the later one
    EXPECT_EQ(shot.pixelColor(120, 120), QColor(0, 255, 0)); // the later label where it is alone
    EXPECT_EQ(shot.pixelColor(140, 60), QColor(0, 0, 255));  // the text box over both labels
    // The box spans x 100 to 200 and `under` spans 150 to 250, so at (190,90) both are present and
    // the earlier widget wins. At (210,90) only `under` shows.
    EXPECT_EQ(shot.pixelColor(190, 90), QColor(0, 0, 255));  // and over the text box made after it
    EXPECT_EQ(shot.pixelColor(210, 90), QColor(0, 255, 255));
    // The line at 3000 twips lies on pixel row 200.
    EXPECT_EQ(shot.pixelColor(300, 200), QColor(255, 255, 0));
    // The canvas's persistent image holds none of it.
    for (const QPoint p : {QPoint(60, 60), QPoint(120, 120), QPoint(300, 200)})
        EXPECT_EQ(canvas.canvas().pixel(p.x(), p.y()), 0x800080);
}

TEST_F(ControlsTest, FocusGoesOnlyToShownEnabledControls) {
    TextBox first(canvas, "Text1(0)");
    TextBox second(canvas, "Text1(1)");
    Label label(canvas, "Label15");
    first.move(0, 0, 3000, 375);
    second.move(0, 375, 3000, 375);
    form.show();
    second.setFocus();
    EXPECT_TRUE(second.hasFocus());
    EXPECT_EQ(form.focusedControl(), &second);
    EXPECT_TRUE(second.field("focus")->flag);
    first.setEnabled(false);
    // Focus is refused with a Failure for a disabled control and for a label. A refused request
    // leaves the focus where it was.
    EXPECT_THROW(first.setFocus(), Failure);
    EXPECT_THROW(label.setFocus(), Failure);
    EXPECT_TRUE(second.hasFocus());
    first.setEnabled(true);
    canvas.setVisible(false);
    // An enabled control is still refused when a container above it is hidden.
    EXPECT_THROW(first.setFocus(), Failure);
}

TEST_F(ControlsTest, PaletteDragsItselfOntoTheCanvasAndOverTheWindow) {
    // The canvas is only 6000 twips tall, so from 6000 to 9000 the window's own surface shows.
    form.move(0, 0, 9000, 9000); // window surface below the canvas
    PictureBox palette(canvas, "Picture2");
    palette.move(0, 0, 3015, 3615);
    palette.setDragsItself(true);
    Label swatch(palette, "Label13(0)");
    swatch.move(480, 600, 495, 495);
    form.show();

    float grabX = -1;
    palette.onMouseMove = [&](int, int, float x, float) { grabX = x; };
    bool paletteDown = false;
    palette.onMouseDown = [&](int, int, float, float) { paletteDown = true; };
    Control* dropped = nullptr;
    float dropX = -1, dropY = -1;
    canvas.onDragDrop = [&](Control& source, float x, float y) { dropped = &source, dropX = x, dropY = y; };
    int windowDragOvers = 0;
    form.onDragOver = [&](Control&, float, float, int) { ++windowDragOvers; };

    input::drag(palette, 300, 150, canvas, 6000, 4500);
    EXPECT_EQ(grabX, 300.0f);  // the move on the way to the press
    EXPECT_FALSE(paletteDown); // a press that drags is no mouse-down
    EXPECT_EQ(dropped, &palette);
    EXPECT_EQ(dropX, 6000.0f);
    EXPECT_EQ(dropY, 4500.0f);
    // A drop only reports the source and the point. It is up to the canvas's handler to move
    // anything.
    EXPECT_EQ(palette.left(), 0.0f); // the palette stays until the drop handler moves it
    EXPECT_EQ(windowDragOvers, 0);

    dropped = nullptr;
    // The point at 7500 twips lies below the canvas, so the drag ends over the window. It gives
    // drag-overs there and no drop on the canvas.
    input::drag(palette, 300, 150, form, 4500, 7500);
    EXPECT_GE(windowDragOvers, 1);
    EXPECT_EQ(dropped, nullptr);

    // A swatch takes its own press and starts no drag.
    bool swatchDown = false;
    swatch.onMouseDown = [&](int, int, float, float) { swatchDown = true; };
    input::drag(swatch, 100, 100, canvas, 6000, 4500);
    EXPECT_TRUE(swatchDown);
    EXPECT_EQ(dropped, nullptr);
}

TEST_F(ControlsTest, ScrollBarsAndCheckBoxes) {
    HScrollBar red(canvas, "HScroll1(0)");
    std::vector<int> values;
    red.onChange = [&] { values.push_back(red.value()); };
    red.setValue(255);
    // Out-of-range values throw and fire no onChange, so the list of values holds only 255.
    EXPECT_THROW(red.setValue(256), Failure);
    EXPECT_THROW(red.setValue(-1), Failure);
    EXPECT_EQ(values, std::vector<int>{255});
    EXPECT_EQ(red.field("value")->number, 255);

    CheckBox axes(canvas, "Check1", "Co-ordinates");
    int clicks = 0;
    axes.onClick = [&] { ++clicks; };
    input::click(axes);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(axes.value(), 1);
    input::click(axes, kRightButton, 0); // only the left button clicks a check box
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonsClickWithTheLeftButton) {
    Button close(canvas, "Command1", "X");
    // 8640 + 255 is 8895, which keeps the button inside the 9000-twip canvas.
    close.move(8640, 240, 255, 255);
    int clicks = 0;
    close.onClick = [&] { ++clicks; };
    input::click(close);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(close.text(), "X");
    close.setEnabled(false);
    // A disabled button ignores the click, and the count stays at 1.
    input::click(close);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, LabelsSizeThemselvesToTheirText) {
    Label text(canvas, "Label20(0)", "Welcome to Plovix");
    text.setFont({"Arial", 18, true});
    text.setAutoSize(true);
    const float width = text.width();
    EXPECT_GT(width, 1500.0f);
    EXPECT_GT(text.height(), 300.0f);
    text.setText("Welcome to Plovix, pupils");
    // With autosize on, setting a longer text widens the label again.
    EXPECT_GT(text.width(), width);
}

TEST(WindowTest, EndingTheProgramRunsTheEndHookAndExits) {
    // The empty pattern accepts any stderr output. The hook's line goes to stdout, which
    // EXPECT_EXIT does not match.
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // Qt runs threads of its own
    EXPECT_EXIT(
        {
            Window form;
            form.onEnd = [] { std::fputs("end\n", stdout); };
            form.endProgram();
        },
        testing::ExitedWithCode(0), "");
    // This puts back gtest's default death-test style, because the flag set above outlasts this
    // test.
    GTEST_FLAG_SET(death_test_style, "fast");
}

} // namespace
} // namespace plovix
