// The palette's "Apply" and its grab point: what the scenarios cannot see from outside.
#include "form_fixture.h"
#include "ui/toolkit/input.h"

namespace plovix::test {
namespace {

TEST_F(FormTest, ApplyHandsTheLabelToTheDispatcherInCapitalsWithoutATemporaryProcedure) {
    wb.Picture2->setVisible(true);
    wb.Label15->setText("  fd 2 ");
    input::click(*wb.Label14);
    EXPECT_EQ(state.TurtleY, 5760 - 100);
    EXPECT_EQ(form.interpreter().TempProcCounter, 0);
    EXPECT_TRUE(wb.List4->rows().empty());
    EXPECT_EQ(wb.Label15->text(), "  fd 2 ");
    // A label without command word runs only the dispatcher's closing steps.
    state.DetailsOn = true;
    wb.Label15->setText(" 7");
    input::click(*wb.Label14);
    EXPECT_EQ(state.TurtleY, 5760 - 100);
    EXPECT_NE(wb.Form1->text(), "Plovix");
}

TEST_F(FormTest, DropPutsTheGrabPointUnderTheMouse) {
    // y is a 16-bit whole number, halves to the even neighbour; x stays as it came.
    form.Picture2_MouseMove(0, 0, 10.5f, 202.5f);
    form.Picture1_DragDrop(*wb.Picture2, 1000, 1000);
    EXPECT_EQ(wb.Picture2->left(), 989.5f);
    EXPECT_EQ(wb.Picture2->top(), 798);
    // A move with a button held far beyond the panel cannot give a 16-bit y: y stays.
    form.Picture2_MouseMove(kRightButton, 0, 300, 40000);
    form.Picture1_DragDrop(*wb.Picture2, 3000, 3000);
    EXPECT_EQ(wb.Picture2->left(), 2700);
    EXPECT_EQ(wb.Picture2->top(), 2798);
}

} // namespace
} // namespace plovix::test
