// Every save of the window onto a write-protected file, run as a user runs it: F10, SHOW SAVEAS,
// COMMANDLIST, SAVEPICTURE and F11 leave the file byte for byte and tell the user what they tell of
// any save that fails. The same save onto the file made writable replaces it. A pipe in the file's
// place fails the same way, and a link to a file not made yet is written through, also when a file
// whose name differs only in case sits beside it; a load by such a link reads nothing.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

#include "../toolkit/temp_dir.h"
#include "ui/form1.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/keycodes.h"

namespace plovix::test {
namespace {

namespace fs = std::filesystem;

constexpr int kF10 = kKeyF1 + 9;
constexpr int kF11 = kKeyF1 + 10;
constexpr std::string_view kOld = "TO OLD\r\nFD 10\r\nEND\r\n";

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes a folder the current folder for as long as it lives.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path previous_;
};

// The shown window whose program folder is also the current folder, as when it is started there.
struct Session {
    Session() {
        form.show();
        QApplication::processEvents();
    }
    void typeLine(const std::string& line) {
        input::type(*wb.Text1[0], line);
        input::key(*wb.Text1[0], kKeyEnter);
    }
    // A command line as a program runs it: in the case it is written.
    void runLine(std::string line) { form.execute(line); }

    TempDir dir;
    InFolder inFolder{dir.path()};
    ScriptedDialogs dialogs;
    Form1 form{dialogs, 15360, 11520, dir.path().string()};
    Workbench& wb = form.workbench();
};

struct SaveCase {
    const char* what;
    const char* file; // in the program's folder
    std::function<void(Session&)> save;
    std::vector<std::string> asked; // the dialogs of the save
    std::string refusal;            // the box that follows them when the file cannot be written
};

const SaveCase kSaves[] = {
    {"F10 in the editor",
     "Prog.LGO",
     [](Session& s) {
         s.typeLine("EDIT");
         input::type(*s.wb.Text2, "to new\r\nfd 20\r\nend");
         s.dialogs.queueAnswer(std::string("Prog"));
         input::key(*s.wb.Text2, kF10);
     },
     {"inputbox \"Save As\" \"Enter the file name\" \"\" -> \"Prog\""},
     "msgbox \"Plovix\" OK critical \"Unable to Save File Prog.LGO\" -> OK"},
    {"SHOW SAVEAS",
     "Prog.LGO",
     [](Session& s) {
         s.dialogs.queueAnswer(std::string("Prog"));
         s.typeLine("SHOW SAVEAS");
     },
     {"filedialog saveas \"Plovix File(.LGO)\" -> \"Prog\""},
     ""},
    {"COMMANDLIST", "Commands.KWG", [](Session& s) { s.typeLine("COMMANDLIST"); }, {}, ""},
    {"SAVEPICTURE", "ART.Bmp", [](Session& s) { s.typeLine("SAVEPICTURE ART"); }, {}, ""},
    {"F11 in the help viewer",
     "KWHELP/Circle",
     [](Session& s) {
         s.dir.write("KWHELP/FD", "FD 10\r\n");
         s.typeLine("HELP FD");
         s.dialogs.queueAnswer(std::string("KWHELP\\Circle"));
         input::key(*s.wb.RichTextBox1, kF11);
     },
     {"inputbox \"Save for Help\" \"Enter the file name\" \"\" -> \"KWHELP\\\\Circle\""},
     "msgbox \"Plovix\" OK critical \"Unable to Save File KWHELP\\\\Circle\" -> OK"},
};

// The dialogs of a save that cannot write its file.
std::vector<std::string> toldOfRefusal(const SaveCase& c) {
    std::vector<std::string> told = c.asked;
    if (!c.refusal.empty()) told.push_back(c.refusal);
    return told;
}

TEST(ProtectedSaves, AWriteProtectedFileIsKeptByteForByte) {
    for (const SaveCase& c : kSaves) {
        Session session;
        const fs::path file = session.dir.write(c.file, std::string(kOld));
        const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        fs::permissions(file, readOnly);
        c.save(session);
        EXPECT_TRUE(contentOf(file) == kOld) << c.what << " replaced the file";
        EXPECT_EQ(fs::status(file).permissions(), readOnly) << c.what;
        EXPECT_EQ(session.dialogs.record(), toldOfRefusal(c)) << c.what;
    }
}

TEST(ProtectedSaves, TheSameSaveReplacesAWritableFile) {
    for (const SaveCase& c : kSaves) {
        Session session;
        const fs::path file = session.dir.write(c.file, std::string(kOld));
        c.save(session);
        EXPECT_TRUE(contentOf(file) != kOld) << c.what << " kept the file";
        EXPECT_EQ(session.dialogs.record(), c.asked) << c.what;
    }
}

// Nothing is written into a pipe: with nobody reading it, the window would wait for ever.
TEST(ProtectedSaves, APipeIsKeptAndTheSaveFails) {
    for (const SaveCase& c : kSaves) {
        Session session;
        const fs::path pipe = session.dir.path() / c.file;
        fs::create_directories(pipe.parent_path());
        ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0) << c.what;
        c.save(session);
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe))) << c.what << " replaced the pipe";
        EXPECT_EQ(session.dialogs.record(), toldOfRefusal(c)) << c.what;
    }
}

// The link names a file not made yet in a folder beside it: the save makes that file and keeps the
// link.
TEST(ProtectedSaves, ASaveThroughALinkMakesTheFileThatItNames) {
    for (const SaveCase& c : kSaves) {
        Session session;
        const fs::path link = session.dir.path() / c.file;
        const fs::path shared = link.parent_path() / "SHARED";
        fs::create_directories(shared);
        fs::create_symlink("SHARED/PROG", link);
        c.save(session);
        EXPECT_TRUE(fs::is_symlink(link)) << c.what << " replaced the link";
        EXPECT_FALSE(contentOf(shared / "PROG").empty()) << c.what;
        EXPECT_EQ(session.dialogs.record(), c.asked) << c.what;
    }
}

// The name in capitals: beside the saved name it sorts first, so a lookup without regard to case
// that passed over the saved name would take it.
fs::path lookAlikeOf(const fs::path& file) {
    std::string name = file.filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return file.parent_path() / name;
}

// The link names a file not made yet, and a file whose name differs only in case sits beside it:
// the save makes the file that the link names and leaves the look-alike alone.
TEST(ProtectedSaves, ASaveThroughALinkToAMissingFileNeverWritesALookAlike) {
    for (const SaveCase& c : kSaves) {
        Session session;
        const fs::path link = session.dir.path() / c.file;
        const fs::path lookAlike = lookAlikeOf(link);
        ASSERT_NE(lookAlike, link) << c.what;
        const fs::path shared = link.parent_path() / "SHARED";
        fs::create_directories(shared);
        fs::create_symlink("SHARED/PROG", link);
        session.dir.write(fs::relative(lookAlike, session.dir.path()).string(), std::string(kOld));
        c.save(session);
        EXPECT_TRUE(contentOf(lookAlike) == kOld) << c.what << " wrote the look-alike";
        EXPECT_TRUE(fs::is_symlink(link)) << c.what << " replaced the link";
        EXPECT_FALSE(contentOf(shared / "PROG").empty()) << c.what;
        EXPECT_EQ(session.dialogs.record(), c.asked) << c.what;
    }
}

// A load by a name that is a link to a missing file fails as for a missing file; the file beside it
// whose name differs only in case is not read in its place.
TEST(ProtectedSaves, ALoadThroughALinkToAMissingFileReadsNothing) {
    struct LoadCase {
        const char* what;
        const char* link; // in the program's folder, pointing to SHARED/PROG, which is missing
        const char* lookAlike;
        std::function<void(Session&)> load;
        std::function<std::vector<std::string>(const Session&)> told;
    };
    const LoadCase loads[] = {
        {"LOAD", "x.LGO", "X.LGO", [](Session& s) { s.runLine("LOAD x"); },
         [](const Session& s) {
             return std::vector<std::string>{
                 "msgbox \"Plovix\" AbortRetryIgnore none \"Unable to Load File " + s.dir.path().string() +
                 "\\\\x.LGO\" -> Abort"};
         }},
        {"LOADPICTURE", "x.BMP", "X.BMP", [](Session& s) { s.runLine("LOADPICTURE x"); },
         [](const Session&) { return std::vector<std::string>{}; }},
        {"HELP", "KWHELP/X", "KWHELP/x", [](Session& s) { s.runLine("HELP x"); },
         [](const Session&) {
             return std::vector<std::string>{
                 "msgbox \"Plovix\" OK none \"Help is not available for x\" -> OK"};
         }},
    };
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const LoadCase& c : loads) {
        Session session;
        const fs::path link = session.dir.path() / c.link;
        fs::create_directories(link.parent_path() / "SHARED");
        fs::create_symlink("SHARED/PROG", link);
        const std::string lookAlike = session.dir.write(c.lookAlike, std::string(kOld));
        if (lookAlike.ends_with(".BMP")) {
            ASSERT_TRUE(picture.save(QString::fromStdString(lookAlike), "BMP"));
        }
        c.load(session);
        EXPECT_EQ(session.dialogs.record(), c.told(session)) << c.what;
        EXPECT_EQ(session.wb.Text2->text(), "") << c.what;
        EXPECT_TRUE(session.wb.canvas->picture().isEmpty()) << c.what;
        EXPECT_FALSE(session.wb.RichTextBox1->visible()) << c.what;
    }
}

} // namespace
} // namespace plovix::test
