// Scripted dialogs: defaults without an answer, queued answers, and the transcript lines.
#include <gtest/gtest.h>

#include "ui/toolkit/dialogs.h"

namespace plovix {
namespace {

// With nothing queued, each message box gives its first button, inputBox and fileDialog give empty
// text, and each call, beep and sleep included, adds one transcript line that onRecord receives
// too.
TEST(ScriptedDialogs, WithoutAnAnswerTheFirstButtonOrCancel) {
    ScriptedDialogs dialogs;
    std::vector<std::string> seen;
    dialogs.onRecord = [&](const std::string& line) { seen.push_back(line); };
    // An empty title is written as "Plovix" in the transcript, the same as the title passed on the
    // next box.
    EXPECT_EQ(dialogs.messageBox("Sound", MsgButtons::OK, MsgIcon::None, ""), MsgAnswer::OK);
    EXPECT_EQ(dialogs.messageBox("Are You Sure That You Want To Leave Plovix ?", MsgButtons::YesNo,
                                 MsgIcon::None, "Plovix"),
              MsgAnswer::Yes);
    EXPECT_EQ(dialogs.messageBox("Required Paramiter Missing After FD", MsgButtons::AbortRetryIgnore,
                                 MsgIcon::None, ""),
              MsgAnswer::Abort);
    // Without an answer the input box returns "" rather than its default "x", yet the transcript
    // still quotes that default after the title and prompt.
    EXPECT_EQ(dialogs.inputBox("Enter the File Name", "Load Plovix File", "x"), "");
    EXPECT_EQ(dialogs.fileDialog(FileDialogKind::Open, ""), "");
    dialogs.beep();
    dialogs.sleep(2);
    // A message box line reads kind, quoted title, buttons, icon, quoted text, then "->" and the
    // answer; text answers are quoted.
    const std::vector<std::string> expected = {
        R"(msgbox "Plovix" OK none "Sound" -> OK)",
        R"(msgbox "Plovix" YesNo none "Are You Sure That You Want To Leave Plovix ?" -> Yes)",
        R"(msgbox "Plovix" AbortRetryIgnore none "Required Paramiter Missing After FD" -> Abort)",
        R"(inputbox "Load Plovix File" "Enter the File Name" "x" -> "")",
        R"(filedialog open "" -> "")",
        "beep",
        "sleep 2",
    };
    EXPECT_EQ(dialogs.record(), expected);
    EXPECT_EQ(seen, expected);
}

// Only the answer at the front of the queue is offered: the OK box below leaves No there, though
// OK waits further back.
TEST(ScriptedDialogs, QueuedAnswersGoToTheFirstDialogTheyFit) {
    ScriptedDialogs dialogs;
    // No passes the OK box and goes to the YesNo box, "square" fills the first input box, OK makes
    // the second keep "dflt", the path answers save-as, and Ignore is left.
    dialogs.queueAnswer(MsgAnswer::No);
    dialogs.queueAnswer(std::string("square"));
    dialogs.queueAnswer(MsgAnswer::OK);
    dialogs.queueAnswer(std::string("/home/pupil/A.LGO"));
    dialogs.queueAnswer(MsgAnswer::Ignore);
    // An OK box cannot take No: it keeps its default and leaves the answer for the next box.
    EXPECT_EQ(dialogs.messageBox("Pen Up", MsgButtons::OK, MsgIcon::Information, "Plovix"), MsgAnswer::OK);
    EXPECT_EQ(dialogs.messageBox("Leave?", MsgButtons::YesNo, MsgIcon::None, ""), MsgAnswer::No);
    EXPECT_EQ(dialogs.inputBox("Enter the File Name", "Load Plovix File", ""), "square");
    EXPECT_EQ(dialogs.inputBox("Enter the file name", "Save for Help", "dflt"),
              "dflt"); // OK keeps the default
    EXPECT_EQ(dialogs.fileDialog(FileDialogKind::SaveAs, "Plovix File(.LGO)"), "/home/pupil/A.LGO");
    EXPECT_EQ(dialogs.fileDialog(FileDialogKind::Open, ""), ""); // Ignore fits no file dialog
    ASSERT_EQ(dialogs.pendingAnswers().size(), 1u);
    EXPECT_EQ(std::get<MsgAnswer>(dialogs.pendingAnswers().front()), MsgAnswer::Ignore);
    EXPECT_EQ(dialogs.record()[0], R"(msgbox "Plovix" OK information "Pen Up" -> OK)");
    EXPECT_EQ(dialogs.record()[4], R"x(filedialog saveas "Plovix File(.LGO)" -> "/home/pupil/A.LGO")x");
}

// askText tells Cancel (nullopt) from a queued empty text (""), and OK gives the default;
// inputBox, as the last lines show, turns Cancel into "".
TEST(ScriptedDialogs, AnInputBoxTellsCancelFromAnEmptyAnswer) {
    ScriptedDialogs dialogs;
    dialogs.queueAnswer(MsgAnswer::Cancel);
    dialogs.queueAnswer(std::string(""));
    dialogs.queueAnswer(MsgAnswer::OK);
    EXPECT_EQ(dialogs.askText("Enter the file name", "Save for Help", "dflt"), std::nullopt);
    EXPECT_EQ(dialogs.askText("Enter the file name", "Save for Help", "dflt"),
              std::optional<std::string>(""));
    EXPECT_EQ(dialogs.askText("Enter the file name", "Save for Help", "dflt"),
              std::optional<std::string>("dflt"));
    EXPECT_EQ(dialogs.askText("Enter the file name", "Save for Help", "dflt"),
              std::nullopt); // no answer left
    dialogs.queueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(dialogs.inputBox("Enter the File Name", "Load Plovix File", "x"), "");
}

// A title set once is used by later shows: showSave, with nothing queued, writes the first
// transcript line, so the open dialog's line is record()[1].
TEST(ScriptedDialogs, CommonDialogKeepsItsTitle) {
    ScriptedDialogs dialogs;
    CommonDialog common(dialogs);
    common.setTitle("Plovix File(.LGO)");
    common.showSave();
    dialogs.queueAnswer(std::string("D:\\A\\B.LGO"));
    EXPECT_EQ(common.showOpen(), "D:\\A\\B.LGO");
    EXPECT_EQ(common.fileName(), "D:\\A\\B.LGO");
    EXPECT_EQ(dialogs.record()[1], R"x(filedialog open "Plovix File(.LGO)" -> "D:\\A\\B.LGO")x");
}

// quoteText keeps printable ASCII, uses C escapes for CR, LF, tab, quote and backslash, and writes
// each other byte as \x and two upper-case hex digits, a UTF-8 letter byte by byte.
TEST(QuoteText, CEscapesAndHexForOtherBytes) {
    EXPECT_EQ(quoteText("a\r\nb\t\"c\"\\"), R"("a\r\nb\t\"c\"\\")");
    EXPECT_EQ(quoteText(std::string("\x01\x7f\xc3\xa9", 4)), R"("\x01\x7F\xC3\xA9")");
    EXPECT_EQ(quoteText(" 12"), "\" 12\"");
}

} // namespace
} // namespace plovix
