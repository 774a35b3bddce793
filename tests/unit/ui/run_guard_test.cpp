// The guard around a running line: what reaches the window while the line runs, what waits for its
// end, what Esc does, WAIT's pause and the read-outs shown at the window's catch-up.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ui/run_guard.h"

namespace plovix::test {
namespace {

// A line edit that counts the keys it receives.
class KeyCounter : public QLineEdit {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++keys;
        QLineEdit::keyPressEvent(event);
    }
};

void postKey(QObject* receiver, Qt::Key key) {
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

class RunGuardTest : public testing::Test {
protected:
    RunGuard guard;
    KeyCounter box;
};

TEST_F(RunGuardTest, KeysWaitForTheLineToEndAndThenArriveInOrder) {
    {
        const RunGuard::Scope running(guard);
        postKey(&box, Qt::Key_A);
        postKey(&box, Qt::Key_B);
        EXPECT_FALSE(guard.poll());
        EXPECT_EQ(box.keys, 0);
    }
    QApplication::processEvents();
    EXPECT_EQ(box.keys, 2);
    EXPECT_EQ(box.text(), "");
}

TEST_F(RunGuardTest, EscStopsTheLineAndTakesWhatWasTypedMeanwhileWithIt) {
    {
        const RunGuard::Scope running(guard);
        postKey(&box, Qt::Key_A);
        postKey(&box, Qt::Key_Escape);
        EXPECT_TRUE(guard.poll());
        EXPECT_TRUE(guard.poll()); // the line stays stopped
    }
    QApplication::processEvents();
    EXPECT_EQ(box.keys, 0);
    // The next line starts afresh.
    const RunGuard::Scope running(guard);
    EXPECT_FALSE(guard.poll());
}

TEST_F(RunGuardTest, TimersTickOnlyAfterTheLine) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    {
        const RunGuard::Scope running(guard);
        guard.poll();
        EXPECT_EQ(ticks, 0);
    }
    QApplication::processEvents();
    EXPECT_GE(ticks, 1);
}

TEST_F(RunGuardTest, ScriptedEscComesAtItsPollOfTheNextLineOnly) {
    QWidget window;
    guard.setWindow(&window);
    guard.pressEscAtPoll(3);
    {
        const RunGuard::Scope running(guard);
        EXPECT_FALSE(guard.poll());
        EXPECT_FALSE(guard.poll());
        EXPECT_TRUE(guard.poll());
    }
    guard.pressEscAtPoll(3);
    {
        const RunGuard::Scope shortLine(guard);
        EXPECT_FALSE(guard.poll());
    }
    const RunGuard::Scope running(guard);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(guard.poll());
}

TEST_F(RunGuardTest, EscEndsAPauseAtOnce) {
    const RunGuard::Scope running(guard);
    postKey(&box, Qt::Key_Escape);
    const auto started = std::chrono::steady_clock::now();
    guard.pause(60000);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(guard.poll());
}

TEST_F(RunGuardTest, ReadOutsWaitForTheCatchUpWhileALineRunsAndShowTheLatestOnly) {
    std::vector<int> shown;
    guard.showLater(&shown, [&] { shown.push_back(1); });
    EXPECT_EQ(shown, std::vector<int>{1}); // no line runs: at once
    {
        const RunGuard::Scope running(guard);
        guard.showLater(&shown, [&] { shown.push_back(2); });
        guard.showLater(&shown, [&] { shown.push_back(3); });
        EXPECT_EQ(shown, std::vector<int>{1});
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));
}

// Through the window: a loop's variable list is rebuilt at the catch-up, and a message box that a
// running line shows has the window behind it up to date.
TEST_F(FormTest, VariablesListIsUpToDateBehindAMessageBoxOfARunningLine) {
    form.workbench().Text1[0]->setText("MAKE \"X 5 GOTO NOWHERE");
    std::vector<std::string> rowsAtTheBox;
    dialogs.onRecord = [&](const std::string&) { rowsAtTheBox = wb.List2->rows(); };
    form.Text1_KeyDown(0, 13, 0);
    EXPECT_EQ(rowsAtTheBox, std::vector<std::string>{":X=5"});
    EXPECT_EQ(dialogs.record(),
              std::vector<std::string>{
                  "msgbox \"Plovix\" OK none \"UnDeclared Label: NOWHERE in Goto Statement\" -> OK"});
}

} // namespace
} // namespace plovix::test
