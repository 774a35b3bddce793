// The main window as the language's window: what the interpreter reads and writes through it.
#include "form_fixture.h"

namespace plovix::test {
namespace {

TEST_F(FormTest, SizesAndTurtleComeFromTheWindowAndTheState) {
    // The tests work with the window through its Host interface, as the interpreter does.
    Host& host = form;
    state.TurtleX = 100;
    state.TurtleY = 200;
    state.Resolution = 25;
    EXPECT_EQ(host.turtleX(), 100);
    EXPECT_EQ(host.turtleY(), 200);
    EXPECT_EQ(host.resolution(), 25);
    // The width and height come from the window, while the turtle and resolution come from the
    // state.
    EXPECT_EQ(host.windowWidth(), 15360);
    EXPECT_EQ(host.windowHeight(), 11520);
}

TEST_F(FormTest, MessageBoxesGoThroughTheDialogsWithTheApplicationsTitleByDefault) {
    Host& host = form;
    // An empty title falls back to "Plovix", and a given title is used as it is. No answer is
    // queued, so the answers are the ones the dialogs give by themselves.
    EXPECT_EQ(host.messageBox("Required Paramiter Missing After FD", MsgButtons::AbortRetryIgnore,
                              MsgIcon::None, ""),
              MsgAnswer::Abort);
    EXPECT_EQ(host.messageBox("x", MsgButtons::OK, MsgIcon::Information, "Plovix Message"), MsgAnswer::OK);
    EXPECT_EQ(dialogs.record(),
              (std::vector<std::string>{
                  "msgbox \"Plovix\" AbortRetryIgnore none \"Required Paramiter Missing After FD\" -> Abort",
                  "msgbox \"Plovix Message\" OK information \"x\" -> OK"}));
}

TEST_F(FormTest, EditorTextKeepsItsLinesWithCrLf) {
    Host& host = form;
    // The \r\n line ends reach the editor control unchanged and read back the same.
    host.setEditorText("TO SQUARE\r\nFD 10\r\nEND");
    EXPECT_EQ(wb.Text2->text(), "TO SQUARE\r\nFD 10\r\nEND");
    EXPECT_EQ(host.editorText(), "TO SQUARE\r\nFD 10\r\nEND");
}

TEST_F(FormTest, ReadOutsAreReplacedAndHistoryRowsAppended) {
    Host& host = form;
    host.setList1({" 1  FD 100", " 2  END"});
    // Each set call replaces the rows of its list, so only RT 90 remains in List1.
    host.setList1({" 1  RT 90"});
    host.setList2({":X=5"});
    host.setList3({"TO SQUARE"});
    host.setLabel17("#- 1");
    host.setLabel18("$- 2");
    host.setLabel19(".SQUARE- 3");
    // History rows are appended in order rather than replaced.
    host.addHistoryRow("?FD 100");
    host.addHistoryRow("?RT 90");
    EXPECT_EQ(wb.List1->rows(), std::vector<std::string>{" 1  RT 90"});
    EXPECT_EQ(wb.List2->rows(), std::vector<std::string>{":X=5"});
    EXPECT_EQ(wb.List3->rows(), std::vector<std::string>{"TO SQUARE"});
    EXPECT_EQ(wb.Label17->text(), "#- 1");
    EXPECT_EQ(wb.Label18->text(), "$- 2");
    EXPECT_EQ(wb.Label19->text(), ".SQUARE- 3");
    EXPECT_EQ(wb.List4->rows(), (std::vector<std::string>{"?FD 100", "?RT 90"}));
}

TEST_F(FormTest, ExecuteHandsTheLineToTheDispatcher) {
    Host& host = form;
    std::string line = "  GETX  ";
    state.TurtleX = 3000;
    // execute trims the line in place, so the caller's string is changed. GETX then moves Shape2
    // to follow TurtleX.
    host.execute(line);
    EXPECT_EQ(line, "GETX");
    EXPECT_EQ(wb.Shape2->left(), 3000 - 80);
    // The dispatched line leaves no stop request behind.
    EXPECT_FALSE(host.pollStop());
}

} // namespace
} // namespace plovix::test
