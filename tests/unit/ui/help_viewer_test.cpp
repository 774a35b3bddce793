// The help viewer in the real window, opened on a folder of topics as HELP opens it: picking a
// topic, Esc, and F11's save with its failures.
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../toolkit/temp_dir.h"
#include "form_fixture.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/keycodes.h"

namespace plovix::test {
namespace {

// Key codes for the function keys run on from kKeyF1, so adding 10 gives the viewer's save key.
constexpr int kF11 = kKeyF1 + 10;

std::string contentOf(const std::filesystem::path& file) {
    // Reads in binary so that saved \r\n bytes are compared as written; a file that cannot be
    // opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window with the help folder as the current folder and the viewer open on the topic HELP.
class HelpViewerTest : public FormTest {
protected:
    // previous_ is declared after dir, so the temporary folder exists before it becomes the
    // current folder. The viewer is then opened on relative backslash paths, which resolve against
    // that folder.
    HelpViewerTest() : previous_(std::filesystem::current_path()) {
        dir.write("KWHELP/HELP", "Type HELP and a word.");
        // The FD topic is rich text with a bold word and a paragraph break, which the viewer shows
        // as \r\n.
        dir.write("KWHELP/FD", "{\\rtf1 {\\b FD} moves forward\\par FD 100}");
        // A file with an extension, which the list must leave out.
        dir.write("KWHELP/notes.txt", "not a topic");
        std::filesystem::current_path(dir.path());
        wb.File1->setFolder("KWHELP\\");
        wb.RichTextBox1->loadFile("KWHELP\\HELP");
        wb.File1->setVisible(true);
        wb.RichTextBox1->setVisible(true);
    }
    // The body runs before the members are destroyed, so the current folder is restored before the
    // temporary folder is removed.
    ~HelpViewerTest() override { std::filesystem::current_path(previous_); }

    std::string shownText() const { return wb.RichTextBox1->text(); }

    TempDir dir;

private:
    std::filesystem::path previous_;
};

TEST_F(HelpViewerTest, APressOnATopicShowsIt) {
    // notes.txt is not among the rows, and the two topics come in name order.
    EXPECT_EQ(wb.File1->rows(), (std::vector<std::string>{"FD", "HELP"}));
    input::pickRow(*wb.File1, "FD");
    EXPECT_EQ(shownText(), "FD moves forward\r\nFD 100");
    // The first fragment of the first paragraph is bold, so the rich text was read with its
    // formatting and not as plain text.
    EXPECT_TRUE(wb.RichTextBox1->document().begin().begin().fragment().charFormat().fontWeight() >=
                QFont::Bold);
}

TEST_F(HelpViewerTest, NoSelectionOrAnUnreadableTopicKeepsTheDocument) {
    // With only two rows, a click at y 5000 lands below them and selects nothing.
    input::click(*wb.File1, kLeftButton, 0, 1000, 5000); // below the entries: nothing selected
    EXPECT_EQ(shownText(), "Type HELP and a word.");
    std::filesystem::remove(dir.path() / "KWHELP/FD"); // listed, then gone
    input::pickRow(*wb.File1, "FD");
    EXPECT_EQ(shownText(), "Type HELP and a word.");
    // A topic that cannot be read brings up no message box.
    EXPECT_TRUE(dialogs.record().empty());
}

TEST_F(HelpViewerTest, TheTopicComesFromTheHelpFolderWhateverTheListShows) {
    dir.write("OTHER/FD", "elsewhere");
    // The list now shows OTHER, yet the FD that opens is the one in KWHELP.
    wb.File1->setFolder("OTHER");
    input::pickRow(*wb.File1, "FD");
    EXPECT_EQ(shownText(), "FD moves forward\r\nFD 100");
}

TEST_F(HelpViewerTest, EscInTheListOrTheViewerHidesBoth) {
    for (Control* control : std::initializer_list<Control*>{wb.File1, wb.RichTextBox1}) {
        // Both are shown again before each key, so each control starts from the same state.
        wb.File1->setVisible(true);
        wb.RichTextBox1->setVisible(true);
        input::key(*control, kKeyEscape);
        EXPECT_FALSE(wb.File1->visible()) << control->name();
        EXPECT_FALSE(wb.RichTextBox1->visible()) << control->name();
    }
    EXPECT_EQ(shownText(), "Type HELP and a word."); // kept while hidden
}

TEST_F(HelpViewerTest, F11SavesTheDocumentAsRichTextThatOpensWithItsFormatting) {
    input::pickRow(*wb.File1, "FD");
    // The answer's folder is in lower case, and the file still lands in KWHELP.
    dialogs.queueAnswer(std::string("kwhelp\\Forward"));
    input::key(*wb.RichTextBox1, kF11);
    EXPECT_EQ(dialogs.record(),
              std::vector<std::string>{
                  "inputbox \"Save for Help\" \"Enter the file name\" \"\" -> \"kwhelp\\\\Forward\""});
    const std::string saved = contentOf(dir.path() / "KWHELP/Forward");
    EXPECT_EQ(saved.rfind("{\\rtf", 0), 0U);
    // The saved file must start as rich text and end with a closing brace and \r\n.
    EXPECT_EQ(saved.substr(saved.size() - 3), "}\r\n");
    // The list shows the new topic at once and keeps its selection; the topic opens formatted.
    EXPECT_EQ(wb.File1->rows(), (std::vector<std::string>{"FD", "Forward", "HELP"}));
    EXPECT_EQ(wb.File1->fileName(), "FD");
    // The document is cleared so that the text checked next can only come from opening Forward.
    wb.RichTextBox1->setText("");
    input::pickRow(*wb.File1, "Forward");
    EXPECT_EQ(shownText(), "FD moves forward\r\nFD 100");
    EXPECT_TRUE(wb.RichTextBox1->document().begin().begin().fragment().charFormat().fontWeight() >=
                QFont::Bold);
}

TEST_F(HelpViewerTest, F11ReplacesATopicWhateverTheCaseOfItsName) {
    dialogs.queueAnswer(std::string("KWHELP\\fd"));
    input::key(*wb.RichTextBox1, kF11);
    // No second row appears, because the lower-case name replaced FD instead of making a new
    // topic.
    EXPECT_EQ(wb.File1->rows(), (std::vector<std::string>{"FD", "HELP"}));
    // The old FD now holds the document that was shown, the HELP text.
    EXPECT_NE(contentOf(dir.path() / "KWHELP/FD").find("Type HELP and a word."), std::string::npos);
}

TEST_F(HelpViewerTest, F11WithCancelDoesNothing) {
    // Whether Cancel is queued or no answer is queued, the record shows an empty answer and
    // nothing follows it.
    for (const bool queued : {true, false}) { // Cancel pressed, or the box closed without an answer
        dialogs.clearRecord();
        if (queued) dialogs.queueAnswer(MsgAnswer::Cancel);
        input::key(*wb.RichTextBox1, kF11);
        EXPECT_EQ(dialogs.record(), std::vector<std::string>{
                                        "inputbox \"Save for Help\" \"Enter the file name\" \"\" -> \"\""});
    }
    EXPECT_EQ(wb.File1->rows(), (std::vector<std::string>{"FD", "HELP"}));
    EXPECT_EQ(shownText(), "Type HELP and a word.");
}

TEST_F(HelpViewerTest, F11WithoutAWritableNameWritesNothingAndSaysSo) {
    // A folder takes the place of a file, so the third name cannot be written.
    std::filesystem::create_directory(dir.path() / "KWHELP/FOLDER");
    const std::string before = contentOf(dir.path() / "KWHELP/FD");
    // The names are an empty name, a folder that does not exist and a folder. Each one is asked
    // for and then refused with one box.
    for (const std::string name : {"", "NOFOLDER\\X", "KWHELP\\FOLDER"}) {
        dialogs.clearRecord();
        dialogs.queueAnswer(name);
        input::key(*wb.RichTextBox1, kF11);
        ASSERT_EQ(dialogs.record().size(), 2U) << name;
        EXPECT_EQ(dialogs.record()[1],
                  "msgbox \"Plovix\" OK critical " + quoteText("Unable to Save File " + name) + " -> OK");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "NOFOLDER"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "KWHELP/FOLDER"));
    EXPECT_EQ(contentOf(dir.path() / "KWHELP/FD"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "KWHELP"),
                            std::filesystem::directory_iterator()),
              4); // HELP, FD, notes.txt, FOLDER: no temporary file left behind
    // The refusals leave the document and the viewer as they were.
    EXPECT_EQ(shownText(), "Type HELP and a word.");
    EXPECT_TRUE(wb.RichTextBox1->visible());
}

} // namespace
} // namespace plovix::test
