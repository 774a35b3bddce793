// The status caption: its exact text, the number forms inside it, and when it fails.
#include "commands/status_caption.h"
#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

// The outer size handed to statusCaption; the caption measures from half of each, so a turtle at
// kWidth / 2, kHeight / 2 reads as 0, 0.
constexpr double kWidth = 15360, kHeight = 11520;

DrawingState startState() {
    DrawingState st;
    st.TurtleX = kWidth / 2;
    st.TurtleY = kHeight / 2;
    // A background value that the caption names with nothing at all, which is why the first test
    // expects "[BG Color: ]".
    st.BGColor = 8388736;
    return st;
}

TEST(StatusCaption, AfterStartUpNamesNoBackground) {
    // The whole caption is compared, so the blanks after the name and between the pieces count
    // too; a value that is not negative gets a blank where a minus sign would go.
    EXPECT_EQ(statusCaption(startState(), kWidth, kHeight),
              "Plovix        [Xpos: 0]  [Ypos: 0]  [RT-Direction:  0]  [Pen Color:White]  [BG Color: ]  "
              "[Pen State:Pen Down]");
}

TEST(StatusCaption, PiecesFollowTheState) {
    struct Case {
        const char* what;
        void (*change)(DrawingState&);
        const char* piece;
    };
    // Positions are twips from the centre divided by the resolution, with y counted upwards; 24.5
    // twips rounds to 24 first, and 24 / 50 = .48. Headings show in degrees and are not brought
    // back inside one turn.
    const Case cases[] = {
        {"RT 90", [](DrawingState& s) { s.TurtleHeading = kPi / 2; }, "[RT-Direction:  90]"},
        {"LT 90", [](DrawingState& s) { s.TurtleHeading = -kPi / 2; }, "[RT-Direction: -90]"},
        {"four RT 90", [](DrawingState& s) { s.TurtleHeading = 4 * (kPi / 2); }, "[RT-Direction:  360]"},
        {"75 twips right", [](DrawingState& s) { s.TurtleX += 75; }, "[Xpos: 1.5]"},
        {"25 twips right", [](DrawingState& s) { s.TurtleX += 25; }, "[Xpos: .5]"},
        {"rounded before dividing", [](DrawingState& s) { s.TurtleX += 24.5; }, "[Xpos: .48]"},
        {"100 twips up", [](DrawingState& s) { s.TurtleY -= 100; }, "[Ypos: 2]"},
        {"100 twips down", [](DrawingState& s) { s.TurtleY += 100; }, "[Ypos:-2]"},
        {"SETBG 1", [](DrawingState& s) { s.BGColor = 1; }, "[BG Color: Blue]"},
        {"SETBG -3", [](DrawingState& s) { s.BGColor = -3; }, "[BG Color: ]"},
        {"SETPC 6", [](DrawingState& s) { s.PenColor = 6; }, "[Pen Color:Orange]"},
        {"PU", [](DrawingState& s) { s.PenState = 2; }, "[Pen State:Pen Up]"},
        {"PE", [](DrawingState& s) { s.PenState = 3; }, "[Pen State:Pen Erase]"},
        {"resolution 20", [](DrawingState& s) { s.Resolution = 20, s.TurtleX += 50; }, "[Xpos: 2.5]"},
    };
    for (const Case& c : cases) {
        DrawingState st = startState();
        c.change(st);
        EXPECT_NE(statusCaption(st, kWidth, kHeight).find(c.piece), std::string::npos)
            << c.what << ": " << statusCaption(st, kWidth, kHeight);
    }
}

// Resolution 0 fails instead of dividing, and the heading in degrees must fit a signed 16-bit
// number: 32767 passes, 32768 fails.
TEST(StatusCaption, FailsForResolutionZeroAndHeadingsBeyondSixteenBits) {
    DrawingState st = startState();
    st.Resolution = 0;
    EXPECT_THROW(statusCaption(st, kWidth, kHeight), Failure);
    st = startState();
    st.TurtleHeading = 32768 * kPi / 180;
    EXPECT_THROW(statusCaption(st, kWidth, kHeight), Failure);
    st.TurtleHeading = 32767 * kPi / 180;
    EXPECT_NO_THROW(statusCaption(st, kWidth, kHeight));
}

class TitleTextTest : public WorkbenchTest {};

TEST_F(TitleTextTest, MeasuresFromTheWindowsOuterSize) {
    // Only the window is resized while the canvas keeps 15360 by 9585 twips, so Xpos 0 and Ypos 0
    // at 6000, 4500 show that the centre comes from the window's size.
    window.move(0, 0, 12000, 9000);
    state.TurtleX = 6000;
    state.TurtleY = 4500;
    window.setCaption("Plovix");
    TitleText(wb);
    EXPECT_EQ(window.caption().substr(0, 36), "Plovix        [Xpos: 0]  [Ypos: 0]  ");
}

} // namespace
} // namespace plovix::test
