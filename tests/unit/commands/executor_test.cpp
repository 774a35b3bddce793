// The dispatcher: the line trimmed in place, exact keywords, line words against the whole line,
// the input chain's steps, and the closing steps after every line.
#include "commands/executor.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

class ExecutorTest : public WorkbenchTest {
protected:
    void run(std::string line) { Executor(wb, line); }
};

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

TEST_F(ExecutorTest, KeywordsAreExactAndLineWordsTakeOnlyTheWholeLine) {
    struct Case {
        const char* line;
        double turtleY;
        int penState, boundaryMode;
    };
    const Case cases[] = {
        {"fd 10", 5760, 1, 1},     {"FD10", 5760, 1, 1},       {"FD 10", 5260, 1, 1},
        {"FD   10", 5260, 1, 1},   {"FORWARD 10", 5260, 1, 1}, {"PU NOW", 5760, 2, 1},
        {"FENCE NOW", 5760, 1, 1}, {"FENCE", 5760, 1, 2},      {"PEN 1", 5760, 1, 1},
        {"XCOR 5", 5760, 1, 1},    {"GETXY 1", 5760, 1, 1},    {"HT 5", 5760, 1, 1},
    };
    for (const Case& c : cases) {
        state.TurtleY = 5760;
        state.PenState = 1;
        state.BoundaryMode = 1;
        run(c.line);
        EXPECT_EQ(state.TurtleY, c.turtleY) << c.line;
        EXPECT_EQ(state.PenState, c.penState) << c.line;
        EXPECT_EQ(state.BoundaryMode, c.boundaryMode) << c.line;
        EXPECT_TRUE(head.visible()) << c.line;
    }
    EXPECT_TRUE(dialogs.record().empty());
}

TEST_F(ExecutorTest, AFailingSubstitutionStepIsSkippedAndTheRestOfTheChainGoesOn) {
    // With resolution 0 the turtle's user position cannot be computed, so the XCOR and YCOR step
    // fails on every input; the input itself still counts.
    state.Resolution = 0;
    run("RESOLUTION 5");
    EXPECT_EQ(state.Resolution, 5);
    // An evaluation that fails counts as 0, which RESOLUTION makes 10.
    run("RESOLUTION 1/0");
    EXPECT_EQ(state.Resolution, 10);
    run("RESOLUTION XCOR+4");
    EXPECT_EQ(state.Resolution, 4);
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
