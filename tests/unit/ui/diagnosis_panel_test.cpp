// The Diagnosis panel's "Refresh" on the variable store, which scenarios would show as 500 rows.
#include "expr/variable_store.h"
#include "form_fixture.h"
#include "ui/toolkit/input.h"

namespace plovix::test {
namespace {

class DiagnosisTest : public FormTest {
protected:
    // The line goes into the first command box, and the key-down handler is called with 13
    // (Enter).
    void typeLine(const std::string& line) {
        wb.Text1[0]->setFocus();
        wb.Text1[0]->setText(line);
        form.Text1_KeyDown(0, 13, 0);
    }
};

TEST_F(DiagnosisTest, RefreshLeavesEveryVariableRemovedAndTheNextMakeTakesTheFirstEntry) {
    typeLine("MAKE \"X 5 MAKE \"Y 6");
    typeLine("REPEAT 2[FD 1]");
    Interpreter& ip = form.interpreter();
    wb.Frame1->setVisible(true);
    // Command2 is clicked while Frame1 is shown, and this refreshes the store.
    input::click(*wb.Command2);
    EXPECT_EQ(ip.ControlString, ".");
    EXPECT_EQ(ip.RepeatCounterName, "");
    EXPECT_EQ(ip.RepeatLabelName, "");
    // The store shows as 500 rows, and every row is now kHole.
    const std::vector<std::string> holes(500, std::string(kHole));
    EXPECT_EQ(wb.List2->rows(), holes);
    for (int i = VariableTable::first; i <= VariableTable::last; ++i)
        ASSERT_EQ(ip.VariableArray[i], kHole) << i;
    typeLine("MAKE \"Z 7");
    // Slot 1 is free again after the refresh, so the new variable lands first.
    EXPECT_EQ(ip.VariableArray[1], ":Z=7");
    const std::vector<std::string> rows = wb.List2->rows();
    ASSERT_EQ(rows.size(), 500U);
    EXPECT_EQ(rows[0], ":Z=7");
    EXPECT_EQ(rows[1], kHole);
}

} // namespace
} // namespace plovix::test
