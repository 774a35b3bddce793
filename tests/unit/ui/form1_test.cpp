// The main window: stacking and tab order of its controls, the start-up values that scenarios
// cannot reach, the window-level handlers, the focus timer, and the fit to the window's frame.
#include <QWidget>

#include "expr/failure.h"
#include "expr/number_text.h"
#include "form_fixture.h"
#include "ui/toolkit/event_widget.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/keycodes.h"

namespace plovix::test {
namespace {

// The child of `container` whose widget shows at (x, y) twips of the container.
std::string topChildAt(const Container& container, float x, float y) {
    QWidget* widget = container.surface()->childAt(twipsToPixels(x), twipsToPixels(y));
    for (Control* c = widget != nullptr ? controlOf(widget) : nullptr; c != nullptr; c = c->container())
        if (c->container() == &container) return c->name();
    return "none";
}

TEST_F(FormTest, ControlsDescribedFirstLieOnTop) {
    wb.Text2->setVisible(true);
    EXPECT_EQ(topChildAt(*wb.Form1, 7680, 3000), "Text2");     // the editor covers the canvas
    EXPECT_EQ(topChildAt(*wb.Form1, 7680, 10000), "Picture3"); // and the console covers the editor
    for (Control* panel :
         std::initializer_list<Control*>{wb.List4, wb.Frame1, wb.File1, wb.RichTextBox1, wb.Picture2})
        panel->setVisible(true);
    EXPECT_EQ(topChildAt(*wb.Picture1, 1000, 1000), "List4");
    wb.List4->setVisible(false);
    EXPECT_EQ(topChildAt(*wb.Picture1, 3200, 4000), "Frame1");
    EXPECT_EQ(topChildAt(*wb.Picture1, 1000, 1000), "File1");
    wb.File1->setVisible(false);
    EXPECT_EQ(topChildAt(*wb.Picture1, 1000, 1000), "Picture2");
}

TEST_F(FormTest, StartUpPictureCoversTheTurtleFigureUntilHidden) {
    const QPoint onBase(512, 400); // Line1, 247.5 twips below the centre
    auto pixel = [&] { return wb.Picture1->widget()->grab().toImage().pixelColor(onBase); };
    EXPECT_NE(pixel(), QColor(255, 255, 255));
    wb.Image1->setVisible(false);
    EXPECT_EQ(pixel(), QColor(255, 255, 255));
}

TEST_F(FormTest, TabGoesFromTheCanvasThroughTheCommandBoxes) {
    std::vector<Control*> order{wb.Picture1};
    order.insert(order.end(), wb.Text1.begin(), wb.Text1.end());
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(order[i]->widget()->nextInFocusChain(), order[i + 1]->widget()) << order[i]->name();
}

TEST_F(FormTest, CommandListHoldsTheNinetySixWords) {
    const auto& list = form.interpreter().CommandList;
    EXPECT_EQ(list[1], "FD");
    EXPECT_EQ(list[2], "TEXTSIZE");
    EXPECT_EQ(list[68], "(SUM");
    EXPECT_EQ(list[91], "PENREVERSE");
    EXPECT_EQ(list[94], "PENREVERSE");
    EXPECT_EQ(list[96], "COMMANDLIST");
    for (int i = 97; i <= 100; ++i)
        EXPECT_EQ(list[i], "") << i;
    EXPECT_EQ(state.AppPath, "/app");
}

TEST_F(FormTest, F2ReachingTheWindowBringsBackTheSplitScreenAndKeepsTheFocus) {
    wb.Picture1->setHeight(11520);
    wb.Picture3->setVisible(false);
    wb.Text2->setVisible(true);
    wb.Picture1->setFocus();
    input::key(*wb.Form1, kKeyF1); // other keys do nothing here
    input::key(*wb.Form1, kKeyF1 + 2);
    EXPECT_EQ(wb.Picture1->height(), 11520);
    EXPECT_FALSE(wb.Picture3->visible());
    input::key(*wb.Form1, kKeyF1 + 1);
    EXPECT_EQ(wb.Picture1->height(), 11520 - 1935);
    EXPECT_TRUE(wb.Picture3->visible());
    EXPECT_FALSE(wb.Text2->visible());
    EXPECT_EQ(wb.Form1->focusedControl(), wb.Picture1);
}

TEST_F(FormTest, ClickOnTheStartUpPictureIsAClickOnTheCanvas) {
    int canvasClicks = 0;
    wb.Picture1->onClick = [&] { ++canvasClicks; };
    wb.Form1->setLeft(1500);
    input::click(*wb.Image1, kLeftButton, 0, 3000, 3000);
    EXPECT_EQ(canvasClicks, 1);
    EXPECT_EQ(wb.Form1->left(), 1500); // `Image1_Click` does not run while the picture is disabled
    form.Image1_Click();
    EXPECT_EQ(wb.Form1->left(), 0);
}

TEST_F(FormTest, DraggingThePaletteOverTheWindowMovesTheWindowToTheCorner) {
    wb.Picture1->setHeight(3000);
    wb.Picture3->setVisible(false);
    wb.Picture2->setVisible(true);
    wb.Form1->setLeft(1500);
    wb.Form1->setTop(750);
    input::drag(*wb.Picture2, 1500, 200, *wb.Form1, 7000, 6000);
    EXPECT_EQ(wb.Form1->left(), 0);
    EXPECT_EQ(wb.Form1->top(), 0);
    EXPECT_EQ(wb.Picture2->left(), 0); // not dropped on the canvas: it stays
}

TEST_F(FormTest, FocusTimerStopsAlsoWhenTheConsoleIsHidden) {
    wb.Timer2->setEnabled(true);
    wb.Picture3->setVisible(false);
    wb.Picture1->setFocus();
    wb.Timer2->tick();
    EXPECT_FALSE(wb.Timer2->isEnabled());
    EXPECT_EQ(wb.Form1->focusedControl(), wb.Picture1);
    wb.Picture3->setVisible(true);
    wb.Timer2->setEnabled(true);
    wb.Timer2->tick();
    EXPECT_TRUE(wb.Text1[0]->hasFocus());
    EXPECT_FALSE(wb.Timer2->isEnabled());
}

TEST_F(FormTest, SettingsBoxesSetResolutionAndDrawWidth) {
    struct Case {
        const char* text;
        int width;
    };
    // 0 or less keeps the width; halves go to even; 0.5 gives 0, which the canvas refuses; a
    // width beyond 16 bits keeps the old one.
    for (const Case c : {Case{"3", 3}, Case{"0", 3}, Case{"-3", 3}, Case{"2.5", 2}, Case{"0.5", 2},
                         Case{"7abc", 7}, Case{"40000", 7}, Case{"", 7}}) {
        wb.Text4->setText(c.text);
        EXPECT_EQ(wb.canvas->drawWidth(), c.width) << c.text;
    }
    wb.Text3->setText("");
    EXPECT_EQ(state.Resolution, 0);
    wb.Text3->setText("-2.5x");
    EXPECT_EQ(state.Resolution, -2.5);
}

TEST_F(FormTest, LineTooLongToNormaliseRunsAsTyped) {
    // Blank runs make a line longer than normalising can count, which must not end the key handler.
    const std::string line = "fd 1" + std::string(32762, ' ') + "x";
    wb.Text1[0]->setText(line);
    EXPECT_NO_THROW(form.Text1_KeyDown(0, kKeyEnter, 0));
    ASSERT_EQ(wb.List4->rows().size(), 1U);
    EXPECT_EQ(wb.List4->rows()[0], "?" + toCapitals(line));
    EXPECT_EQ(state.TurtleY, 5760 - 50);
    EXPECT_TRUE(wb.Text1[1]->hasFocus());
}

TEST_F(FormTest, HistoryKeepsItsNewestRowsWithinItsBounds) {
    const auto enter = [&](const std::string& line) {
        wb.Text1[4]->setText(line);
        form.Text1_KeyDown(4, kKeyEnter, 0);
    };
    enter("REPEAT 30000[PRINT \"A\"]");
    enter("REPEAT 30000[PRINT \"B\"]");
    enter("PRINT \"LAST\"");
    auto rows = wb.List4->rows();
    ASSERT_EQ(rows.size(), 50000U);
    EXPECT_EQ(rows.front(), "?A");
    EXPECT_EQ(rows[rows.size() - 2], "?PRINT \"LAST\"");
    EXPECT_EQ(rows.back(), "?LAST");

    const std::string text(30000, 'T');
    enter("REPEAT 300[PRINT \"" + text + "\"]");
    rows = wb.List4->rows();
    std::size_t chars = 0;
    for (const std::string& row : rows)
        chars += row.size();
    EXPECT_LE(chars, 8U * 1024 * 1024);
    EXPECT_GT(chars, 8U * 1024 * 1024 - text.size() - 1); // the newest rows, as many as fit
    EXPECT_EQ(rows.back(), "?" + text);
}

TEST(FormFrame, ConsoleAndEditorFitTheFrameOnceItIsKnown) {
    ScriptedDialogs dialogs;
    Form1 form(dialogs, 15360, 11520, ".");
    Workbench& wb = form.workbench();
    EXPECT_EQ(wb.Picture3->top(), 11520 - 1935); // no frame before the window is shown
    form.show();
    QApplication::processEvents();
    const float allowance = form.frameAllowance();
    if (allowance == 0) GTEST_SKIP() << "this platform gives windows no frame";
    EXPECT_EQ(wb.Picture3->top(), 11520 - 1935 - allowance);
    EXPECT_EQ(wb.Text2->height(), 11520 - allowance);
    EXPECT_EQ(wb.Picture1->height(), 11520 - 1935); // the canvas keeps its height
}

} // namespace
} // namespace plovix::test
