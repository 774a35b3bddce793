// Figures and fills on a real canvas: the whole-number rules of the inputs as they show in the
// drawing, and `FillBack`, which no command calls.
#include "commands/command_values.h"
#include "commands/executor.h"
#include "commands/flood_fills.h"
#include "expr/failure.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

class FiguresTest : public WorkbenchTest {
protected:
    QImage drawn(std::string line) {
        wb.canvas->clear();
        Executor(wb, line);
        return wb.canvas->image();
    }
    std::int64_t rgbAt(float x, float y) const { return wb.canvas->point(x, y); }
};

TEST_F(FiguresTest, WholeNumberInputsDrawAsTheirRoundedValues) {
    wb.canvas->setForeColor(rgbValue(255, 255, 255));
    const QImage blank = drawn("");
    struct Case {
        const char* line;
        const char* same;
    };
    // Halves go to the even neighbour where an input is made a whole number, and only there.
    for (const Case& c :
         {Case{"ELLIPSE 0 0 4 2 44.5", "ELLIPSE 0 0 4 2 44"},
          Case{"ELLIPSE 0 0 4 2 45.5", "ELLIPSE 0 0 4 2 46"},
          Case{"ELLIPSE 0 0 4 2 40000", "ELLIPSE 0 0 4 2 0"}, // beyond 16 bits: unturned
          Case{"CIRCLE 0 0 1.5", "CIRCLE 0 0 2"}, Case{"CIRCLE 0 0 0.5", "CIRCLE 0 0 0"},
          Case{"DOT 0 2.5", "DOT 0 2"}, Case{"DOT 0 3.5", "DOT 0 4"}, Case{"LINE 0 0 4 2.5", "LINE 0 0 4 2"},
          Case{"STAMPOVAL 0 5", "STAMPOVAL 5"}, Case{"STAMPOVAL -4 -2", "STAMPOVAL 4 2"},
          Case{"STAMPRECT -4 2", "STAMPRECT 4 2"}, Case{"STAMPCIRCLE 0-2", "STAMPCIRCLE 2"}}) {
        EXPECT_EQ(drawn(c.line), drawn(c.same)) << c.line;
    }
    // and they differ where the fraction is kept
    EXPECT_NE(drawn("ELLIPSE 0 0 4 2 44.5"), drawn("ELLIPSE 0 0 4 2 45"));
    EXPECT_NE(drawn("LINE 0 0.5 4 2"), drawn("LINE 0 0 4 2"));
    EXPECT_EQ(drawn("CIRCLE 0 0 0.5"), blank);
    EXPECT_EQ(drawn("STAMPOVAL 0 5"), blank);
}

// Inputs far beyond the canvas draw what lies on it, or nothing, and no step leaves the range of
// its numbers (the sanitizer build stops at the first that does).
TEST_F(FiguresTest, FarInputsDrawTheirPartOrNothing) {
    wb.canvas->setForeColor(rgbValue(255, 255, 255));
    const QImage blank = drawn("");
    // An ellipse 1e33 pixels long and a twip thin, with the pen's width at start-up, as a typed line
    // reaches the dispatcher (the minus joined to the word before it). Of its 50 sides, two run
    // along the middle row from far beyond either edge.
    drawn("LW 4");
    drawn("RESOLUTION 0.001");
    const QImage ellipse =
        drawn("ELLIPSE 1200000 0-1000 34028234*1000000*1000000*1000000*1000000*1000000*10 0-1000-367");
    EXPECT_EQ(drawn("LINE 0-1000000000000 0 1000000000000 0"), ellipse);
    EXPECT_NE(ellipse, blank);
    drawn("RESOLUTION 50");
    // A line along the middle row whose ends lie 3E19 pixels away on either side.
    drawn("LINE 0-1000000000000000000000 0 1000000000000000000000 0");
    for (const float x : {0.0f, 7680.0f, 15345.0f})
        EXPECT_EQ(rgbAt(x, 5760), 0xFFFFFF) << x;
}

TEST_F(FiguresTest, FillBackRecoloursTheOldBackgroundOnItsGrid) {
    wb.canvas->setBackColor(colorFromNumber(1));
    wb.canvas->setDrawWidth(1);
    wb.canvas->setForeColor(colorFromNumber(15));
    wb.canvas->line(0, 51, 3000, 51); // over the grid's second row
    state.BGColor = 1;
    FillBack(wb, 4);
    EXPECT_EQ(state.BGColor, 4);
    EXPECT_EQ(rgbAt(1, 1), 0x800000); // a grid point: the new colour
    EXPECT_EQ(rgbAt(1501, 2501), 0x800000);
    EXPECT_EQ(rgbAt(30, 30), 0x000080); // between the grid's points: as it was
    EXPECT_EQ(rgbAt(51, 51), 0xFFFFFF); // another colour: kept
    // Before the first SETBG the background holds the canvas's own colour value, which names no
    // colour: the failure passes to the caller and nothing changes.
    state.BGColor = 8388736;
    EXPECT_THROW(FillBack(wb, 2), Failure);
    EXPECT_EQ(state.BGColor, 8388736);
    EXPECT_EQ(rgbAt(1, 1), 0x800000);
}

} // namespace
} // namespace plovix::test
