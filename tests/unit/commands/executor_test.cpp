// The dispatcher so far: the line trimmed in place and the closing steps after every line.
#include "commands/executor.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

class ExecutorTest : public WorkbenchTest {};

TEST_F(ExecutorTest, TrimsTheCallersLineAndPlacesTheFigure) {
    std::string line = "  FOO 1  ";
    state.TurtleX = 1000;
    state.TurtleY = 2000;
    Executor(wb, line);
    EXPECT_EQ(line, "FOO 1");
    EXPECT_NEAR(head.left() + 80, 1000, 1e-3);
    EXPECT_NEAR(head.top() + 80, 2000 - 230, 1e-3);
    EXPECT_TRUE(dialogs.record().empty()); // no message for a line that matches nothing
}

TEST_F(ExecutorTest, CaptionOnlyWhileDetailsAreOn) {
    window.setCaption("Plovix");
    std::string line;
    Executor(wb, line);
    EXPECT_EQ(window.caption(), "Plovix");
    state.DetailsOn = true;
    line = "fd 10";
    Executor(wb, line);
    EXPECT_EQ(window.caption().substr(0, 24), "Plovix        [Xpos: 0] ");
}

TEST_F(ExecutorTest, EachClosingStepIsSkippedOnItsOwn) {
    window.setCaption("old");
    state.DetailsOn = true;
    state.Resolution = 0; // the caption fails
    state.TurtleX = 500;
    std::string line = "X";
    Executor(wb, line);
    EXPECT_EQ(window.caption(), "old");
    EXPECT_NEAR(head.left() + 80, 500, 1e-3);

    state.TurtleX = 1e39; // the figure fails, the caption still runs
    state.Resolution = 50;
    Executor(wb, line);
    EXPECT_NE(window.caption(), "old");
}

} // namespace
} // namespace plovix::test
