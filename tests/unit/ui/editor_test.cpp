// The editor's F2 at the limits of the program store: a program too long to read keeps the editor's
// text, leaves nothing half-read to run, and tells the user.
#include <filesystem>
#include <fstream>

#include "form_fixture.h"

namespace plovix::test {
namespace {

constexpr int kF2 = 113;

std::string lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\r\n";
    return text;
}

TEST_F(FormTest, ProgramTooLongForTheStoreIsNotHalfRead) {
    form.interpreter().FileDataArray[1] = "TO OLD";
    form.interpreter().FileDataArray[2] = "END";
    // 2500 short lines: within the editor's 32767 characters, beyond the store's 1999 lines.
    const std::string text = lines(2500, "fd 1");
    wb.Text2->setText(text);
    form.Text2_KeyDown(kF2, 0);
    EXPECT_EQ(form.interpreter().FileDataArray[1], "");
    EXPECT_TRUE(wb.List1->rows().empty());
    EXPECT_TRUE(wb.List3->rows().empty());
    EXPECT_EQ(wb.Text2->text(), lines(2500, "FD 1"));
    EXPECT_EQ(dialogs.record(),
              std::vector<std::string>{
                  "msgbox \"Plovix\" OK critical \"Unable to Load Program From Editor\" -> OK"});
    EXPECT_TRUE(wb.Picture3->visible()); // the split screen came first
}

TEST_F(FormTest, LoadsAppendToTheEditorAsJoiningItsTextWould) {
    const auto folder = std::filesystem::temp_directory_path() / "plovix-editor-loads";
    std::filesystem::create_directories(folder);
    // The longest program file, too many lines for the store, and one with every kind of line end.
    std::string big = lines(5460, "FD 1");
    big.append(32767 - big.size(), 'X');
    const std::string mixed = "RT 1\rLT 2\nFD\t3\r\n\r\xA0";
    const std::string ended = "FD 2\r";
    std::ofstream(folder / "BIG.LGO", std::ios::binary) << big;
    std::ofstream(folder / "MIXED.LGO", std::ios::binary) << mixed;
    std::ofstream(folder / "ENDED.LGO", std::ios::binary) << ended;
    state.AppPath = folder.string();

    wb.Text2->setText("to square\r\nfd 10");
    TextBox joined(*wb.Form1, "Joined", TextBox::Kind::MultiLineWithScrollBar);
    // A load after a last line without a line break starts on a new line: here after the editor's
    // own text, BIG and MIXED, but not after ENDED.
    joined.setText(wb.Text2->text() + "\r\n");
    for (int n = 0; n < 3; ++n) {
        for (std::string line : {"LOAD BIG", "LOAD MIXED", "LOAD ENDED"})
            form.execute(line);
        joined.setText(joined.text() + big + "\r\n" + mixed + "\r\n" + ended);
    }
    EXPECT_EQ(wb.Text2->text(), joined.text());
    std::filesystem::remove_all(folder);
}

TEST_F(FormTest, ProgramTooLongForTheEditorKeepsItsTextInCapitals) {
    const std::string text = lines(7000, "fd 10");
    wb.Text2->setText(text);
    form.Text2_KeyDown(kF2, 0);
    EXPECT_EQ(wb.Text2->text(), lines(7000, "FD 10")); // too long to normalise, not lost
    EXPECT_EQ(form.interpreter().FileDataArray[1], "");
    EXPECT_EQ(dialogs.record().size(), 1U);
}

} // namespace
} // namespace plovix::test
