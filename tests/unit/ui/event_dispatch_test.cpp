// The window's event dispatch: an exception that escapes a key, mouse or timer handler ends neither
// the program nor its work; the user is told once, and the next typed line runs.
#include <QApplication>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

#include "ui/form1.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/keycodes.h"

namespace plovix::test {
namespace {

// Scripted dialogs whose next message box can be made to throw.
class BreakingDialogs : public ScriptedDialogs {
public:
    bool breakNextBox = false;

    MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override {
        if (std::exchange(breakNextBox, false)) throw std::runtime_error("the message box broke");
        return ScriptedDialogs::messageBox(prompt, buttons, icon, title);
    }
};

const std::string kReport = "msgbox \"Plovix\" OK none \"The last action failed and was stopped. The program "
                            "and the editor's text are kept.\" -> OK";

class EventDispatchTest : public testing::Test {
protected:
    EventDispatchTest() {
        form.show();
        QApplication::processEvents();
    }

    void typeLine(const std::string& line) {
        input::type(*wb.Text1[0], line);
        input::key(*wb.Text1[0], kKeyEnter);
    }

    BreakingDialogs dialogs;
    Form1 form{dialogs, 15360, 11520, "/app"};
    Workbench& wb = form.workbench();
    Interpreter& ip = form.interpreter();
};

TEST_F(EventDispatchTest, ATypedLineThatThrowsKeepsTheProgramAndTheNextLineRuns) {
    const std::string program = "TO P :N\r\nFD :N\r\nGOTO NOWHERE\r\nEND";
    typeLine("EDIT");
    wb.Text2->setText(program);
    input::key(*wb.Text2, kKeyF1 + 1); // F2: the program is read from the editor
    const float startY = form.drawingState().TurtleY;

    dialogs.breakNextBox = true; // the undeclared label's message throws in the middle of P
    typeLine("P 10");
    EXPECT_EQ(dialogs.record(), std::vector<std::string>{kReport});
    EXPECT_EQ(form.drawingState().TurtleY, startY - 500);
    EXPECT_EQ(ip.ControlString, ".");    // the run cut short stands in no one's way
    EXPECT_EQ(ip.VariableArray[1], " "); // and its input is gone
    EXPECT_EQ(wb.Text2->text(), program);
    const std::vector<std::string> stored = {"TO P :N", "FD :N", "GOTO NOWHERE", "END"};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ip.FileDataArray[i], stored[static_cast<std::size_t>(i - 1)]) << i;

    typeLine("FD 20");
    EXPECT_EQ(form.drawingState().TurtleY, startY - 1500);
    EXPECT_EQ(dialogs.record().size(), 1U);
}

TEST_F(EventDispatchTest, MouseAndTimerHandlersThatThrowAreReportedOnceEach) {
    wb.Picture1->onClick = [] { throw std::out_of_range("click"); };
    input::click(*wb.Picture1);
    wb.Timer2->onTick = [] { throw std::bad_alloc(); };
    wb.Timer2->tick();
    EXPECT_EQ(dialogs.record(), (std::vector<std::string>{kReport, kReport}));
}

TEST_F(EventDispatchTest, HandlersInsideAHandlerMakeOneReport) {
    int changes = 0;
    wb.Text3->onChange = [&] {
        ++changes;
        throw std::logic_error("inner");
    };
    wb.Picture1->onKeyDown = [&](int, int) {
        wb.Text3->setText("7");
        wb.Text3->setText("8"); // the key handler goes on after the change handler's fault
        throw std::runtime_error("outer");
    };
    wb.Picture1->setFocus();
    input::key(*wb.Picture1, 'A');
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dialogs.record(), std::vector<std::string>{kReport});
}

} // namespace
} // namespace plovix::test
