// Program files: loading into the editor text and the store, the size limit, and saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "expr/failure.h"
#include "program/program_files.h"
#include "program/program_store.h"
#include "program_fixture.h"

namespace plovix::test {
namespace {

namespace fs = std::filesystem;

// The data folder path comes from the build. Names are given without .LGO, which FileLoad appends.
const std::string kData = PLOVIX_TEST_DATA;

// Binary mode keeps CR LF and bare CR bytes exactly as stored.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ProgramFilesTest : public ProgramTest {
protected:
    fs::path folder;

    // Each test gets a fresh folder named after itself and removed afterwards, so leftovers from
    // an earlier run cannot change the entry counts checked below.
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("plovix-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

// The file's bytes are appended to the editor, and its lines are stored after the existing
// program, not in place of it.
TEST_F(ProgramFilesTest, LoadAppendsToEditorAndStore) {
    host.editor = "OLD\r\n";
    setProgram({"TO OLD", "END"});
    FileLoad(ip, kData + "/SHAPES");

    EXPECT_EQ(ip.LoadedFileText, readBytes(kData + "/SHAPES.LGO"));
    EXPECT_EQ(host.editor, "OLD\r\n" + ip.LoadedFileText);
    // The indented REPEAT is trimmed only after the rewriting, so it stays for a later pass.
    EXPECT_EQ(program(), (Lines{"TO OLD", "END", "MAKE \"SIZE 50", "TO SQUARE :SIZE",
                                "REPEAT 4[FD :SIZE RT 90]", "END", "TO STAR", "MAKE # 1", "LABEL $", "FD 10",
                                "RT 144", "MAKE # #+1", "IF #<=5", "GOTO $", "ENDIF", "END"}));
    // One row per stored line, each showing its 1-based line number and two blanks before the
    // text.
    EXPECT_EQ(host.list1.size(), 16u);
    EXPECT_EQ(host.list1[2], " 3  MAKE \"SIZE 50");
    EXPECT_EQ(host.list3, (Lines{"TO OLD", "TO SQUARE :SIZE", "TO STAR"}));
    EXPECT_TRUE(host.boxes.empty());
}

// A loaded program starts on a line of its own: after an editor text whose last line has no line
// break, a CR LF comes first; otherwise the text is appended as it is. Either way the next F2
// stores what the load stored.
TEST_F(ProgramFilesTest, LoadStartsTheProgramOnANewLineOfTheEditor) {
    const std::string square = "TO SQUARE\r\nFD 20\r\nEND\r\n";
    struct Case {
        std::string editor, file, after;
    };
    const Case cases[] = {
        {"TO TRI\r\nFD 10\r\nEND", square, "TO TRI\r\nFD 10\r\nEND\r\n" + square},
        {"TO TRI\r\nFD 10\r\nEND", "  \tTO SQUARE", "TO TRI\r\nFD 10\r\nEND\r\n  \tTO SQUARE"},
        {"TO TRI\r\nFD 10\r\nEND\r\n", square, "TO TRI\r\nFD 10\r\nEND\r\n" + square},
        {"TO TRI\r\nFD 10\r\nEND", "\r\n" + square, "TO TRI\r\nFD 10\r\nEND\r\n" + square},
        {"TO TRI\r\nFD 10\r\nEND", "\n" + square, "TO TRI\r\nFD 10\r\nEND\n" + square},
        {"TO TRI\r\nFD 10\r\nEND", "", "TO TRI\r\nFD 10\r\nEND"},
        {"", square, square},
    };
    // The store is rebuilt from the editor before and after each load. A load followed by
    // refilling from the editor must give the same lines.
    for (const Case& c : cases) {
        writeBytes(folder / "SQUARE.LGO", c.file);
        host.editor = c.editor;
        MakeEmptyFileDataArray(ip);
        FillFiledataArrayFromEdit(ip);
        FileLoad(ip, (folder / "SQUARE").string());
        EXPECT_EQ(host.editor, c.after) << c.file;
        const Lines loaded = program();
        MakeEmptyFileDataArray(ip);
        FillFiledataArrayFromEdit(ip);
        EXPECT_EQ(program(), loaded) << c.file;
    }
    EXPECT_TRUE(host.boxes.empty());
}

// TRI.LGO ends its lines with a bare CR, and it still yields ten separate lines.
TEST_F(ProgramFilesTest, CarriageReturnsAloneEndLines) {
    FileLoad(ip, kData + "/TRI");
    EXPECT_EQ(program().front(), "TO TRI");
    EXPECT_EQ(program().back(), "END");
    EXPECT_EQ(program().size(), 10u);
}

TEST_F(ProgramFilesTest, LoadingTwiceStoresTwiceAndTheFirstCounts) {
    FileLoad(ip, kData + "/TRI");
    FileLoad(ip, kData + "/TRI");
    EXPECT_EQ(program().size(), 20u);
    EXPECT_EQ(WhereProcedure(ip, "TRI"), 1);
}

// FileLoad passes the user's name plus ".LGO" through the host's nativePath before opening it, and
// this host maps one exact Windows path to the data file.
TEST_F(ProgramFilesTest, PathsGoThroughTheWindowsMapping) {
    struct MappingHost : FakeHost {
        std::string nativePath(const std::string& userPath) const override {
            return userPath == "C:\\LOGO\\TRI.LGO" ? kData + "/TRI.LGO" : userPath;
        }
    } mapping;
    // A second interpreter on the mapping host, given the same command words so that loading
    // classifies lines alike.
    Interpreter other(mapping);
    other.CommandList = ip.CommandList;
    FileLoad(other, "C:\\LOGO\\TRI");
    EXPECT_EQ(other.FileDataArray[1], "TO TRI");
}

// Files over 32767 bytes and missing files each show one Abort/Retry/Ignore box and leave both the
// editor and the store untouched.
TEST_F(ProgramFilesTest, UnreadableFilesChangeNothing) {
    std::string big(40000, 'A');
    writeBytes(folder / "BIG.LGO", big);
    writeBytes(folder / "EDGE.LGO", std::string(32767, 'A'));
    host.editor = "KEEP";
    setProgram({"TO KEEP", "END"});

    for (const std::string name : {"BIG", "MISSING"}) {
        host.boxes.clear();
        FileLoad(ip, (folder / name).string());
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].prompt, "Unable to Load File " + (folder / name).string() + ".LGO");
        EXPECT_EQ(host.boxes[0].buttons, MsgButtons::AbortRetryIgnore);
        EXPECT_EQ(host.boxes[0].icon, MsgIcon::None);
        EXPECT_EQ(host.boxes[0].title, "Plovix");
        EXPECT_EQ(host.editor, "KEEP");
        EXPECT_EQ(program(), (Lines{"TO KEEP", "END"}));
    }

    host.boxes.clear();
    // Exactly 32767 bytes load, adding one line to the two kept ones.
    FileLoad(ip, (folder / "EDGE").string()); // 32767 bytes are still a program file
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(program().size(), 3u);
}

// 1999 lines alongside the two stored ones are too many for the store, so the store is restored
// while the editor keeps the appended text.
TEST_F(ProgramFilesTest, FileThatOverflowsTheStoreIsTakenBack) {
    std::string text;
    for (int n = 0; n < 1999; ++n)
        text += "HT\r\n";
    writeBytes(folder / "LONG.LGO", text);
    setProgram({"TO KEEP", "END"});
    FileLoad(ip, (folder / "LONG").string());
    EXPECT_EQ(prompts(), Lines{"Unable to Load File " + (folder / "LONG").string() + ".LGO"});
    EXPECT_EQ(host.editor, text); // the editor takes the text first
    EXPECT_EQ(program(), (Lines{"TO KEEP", "END"}));
}

TEST_F(ProgramFilesTest, RepeatedLoadsAppendWithoutRewritingTheEditor) {
    // The longest program file, far too many lines for the store: every load is refused and
    // still adds its text to the editor, which must not be rewritten as it grows.
    std::string text;
    // Adding 5461 lines of 6 bytes reaches 32766 bytes, and one X brings the file to exactly
    // 32767.
    while (text.size() + 6 <= 32767)
        text += "FD 1\r\n";
    text.append(32767 - text.size(), 'X');
    writeBytes(folder / "BIG.LGO", text);
    host.editor = "OLD\r\n";
    for (int n = 0; n < 3; ++n)
        FileLoad(ip, (folder / "BIG").string());
    // The file ends without a line break, so each later copy starts on a line of its own.
    EXPECT_EQ(host.editor, "OLD\r\n" + text + "\r\n" + text + "\r\n" + text);
    // Every load only appended to the editor; editorRewrites counts full replacements of its text.
    EXPECT_EQ(host.editorRewrites, 0);
    EXPECT_EQ(host.boxes.size(), 3u);
}

// The saved text is blank-normalised line by line, each line ends in CR LF including the last, and
// the editor keeps its own text. The single folder entry shows that no temporary file remains.
TEST_F(ProgramFilesTest, SaveWritesNormalisedEditorTextAndReplacesTheFile) {
    const fs::path file = folder / "OUT.LGO";
    writeBytes(file, "OLD CONTENT THAT IS LONGER\r\n");
    host.editor = "fd  10\r\nrt   90";
    SaveAs(ip, file.string());
    EXPECT_EQ(readBytes(file), "fd 10\r\nrt 90\r\n");
    EXPECT_EQ(host.editor, "fd  10\r\nrt   90");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Saving through a symbolic link replaces the target's content while the link itself, and the
// target's permission bits, stay as they were.
TEST_F(ProgramFilesTest, SaveReplacesWhatALinkPointsToAndKeepsPermissions) {
    const fs::path file = folder / "REAL.LGO";
    const fs::path link = folder / "LINK.LGO";
    writeBytes(file, "OLD\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(file.filename(), link);
    host.editor = "FD 10";
    SaveAs(ip, link.string());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(file), "FD 10\r\n");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Each failure throws, and the old file is left unchanged. A folder as the target and a missing
// parent folder both fail, and only OUT.LGO and DIR.LGO remain.
TEST_F(ProgramFilesTest, FailedSaveKeepsTheOldFile) {
    const fs::path file = folder / "OUT.LGO";
    writeBytes(file, "OLD\r\n");
    host.editor = std::string(40000, 'A'); // too long to normalise
    EXPECT_THROW(SaveAs(ip, file.string()), Failure);
    EXPECT_EQ(readBytes(file), "OLD\r\n");

    host.editor = "FD 10";
    fs::create_directory(folder / "DIR.LGO");
    EXPECT_THROW(SaveAs(ip, (folder / "DIR.LGO").string()), Failure);
    EXPECT_THROW(SaveAs(ip, (folder / "NO" / "OUT.LGO").string()), Failure);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2); // no temporaries
}

// 251 letters plus ".LGO" make 255 bytes and save, while a 304-byte name throws and leaves nothing
// behind.
TEST_F(ProgramFilesTest, SaveUnderANameAtTheFileSystemsLimit) {
    host.editor = "FD 10";
    const fs::path longest = folder / (std::string(251, 'L') + ".LGO"); // 255 bytes, the limit
    SaveAs(ip, longest.string());
    EXPECT_EQ(readBytes(longest), "FD 10\r\n");
    EXPECT_THROW(SaveAs(ip, (folder / (std::string(300, 'L') + ".LGO")).string()), Failure);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1); // no temporaries
}

} // namespace
} // namespace plovix::test
