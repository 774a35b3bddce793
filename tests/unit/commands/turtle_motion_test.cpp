// Moves and turns that would leave the range of the numbers that hold the turtle's place.
#include <limits>

#include "commands/executor.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

class TurtleMotionTest : public WorkbenchTest {
protected:
    void run(std::string line) { Executor(wb, line); }
};

TEST_F(TurtleMotionTest, TargetOrHeadingBeyondDoublePrecisionLeavesTheTurtleWhereItWas) {
    // 1000000000 steps of 1e300 twips put the target beyond double range; the move is dropped
    // without a dialog.
    state.Resolution = 1e300;
    run("FD 1000000000");
    EXPECT_EQ(state.TurtleX, 7680);
    EXPECT_EQ(state.TurtleY, 5760);

    constexpr double kLargest = std::numeric_limits<double>::max();
    state.Resolution = 50;
    state.TurtleHeading = kLargest;
    // A number of 308 nines turned onto the largest double overflows as well, and the heading is
    // kept.
    run("RT " + std::string(308, '9'));
    EXPECT_EQ(state.TurtleHeading, kLargest);
    EXPECT_TRUE(dialogs.record().empty());
}

TEST_F(TurtleMotionTest, FenceRefusesATargetBeyondSinglePrecision) {
    state.BoundaryMode = 2;
    // With BoundaryMode 2, a target beyond single precision is refused with one dialog naming the
    // fence, and the turtle stays.
    state.Resolution = 1e300;
    run("BK 1");
    ASSERT_EQ(dialogs.record().size(), 1u);
    EXPECT_NE(dialogs.record()[0].find("can not move outside of the Fence"), std::string::npos);
    EXPECT_EQ(state.TurtleY, 5760);
}

} // namespace
} // namespace plovix::test
