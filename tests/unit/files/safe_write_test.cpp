// Writing a whole file safely: what replaces a file, what is refused, and that a refused save
// leaves the old file and its folder exactly as they were.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "../toolkit/temp_dir.h"
#include "files/safe_write.h"

namespace plovix::test {
namespace {

namespace fs = std::filesystem;
using fs::perms;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below the folder; links are counted, not followed.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(folder), {}));
}

// What the save finds where the file goes.
enum class Found { Nothing, File, Folder, Pipe, Device, LinkBack };

struct Case {
    const char* what;
    Found found;
    perms mode; // of a file found
    int links;  // between the name saved and the file: 0, 1 or 2
    bool written;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

constexpr perms kWritable = perms::owner_read | perms::owner_write | perms::group_read;
constexpr perms kReadOnly = perms::owner_read | perms::group_read | perms::others_read;

// Write protection is read from the owner's bits alone, so that it holds the same way for root,
// whom the kernel would let write anyway.
const Case kCases[] = {
    {"a new file", Found::Nothing, {}, 0, true},
    {"a writable file", Found::File, kWritable, 0, true},
    {"a read-only file", Found::File, kReadOnly, 0, false},
    {"a file that all but its owner may write", Found::File,
     perms::owner_read | perms::group_read | perms::group_write | perms::others_read | perms::others_write, 0,
     false},
    {"a writable file through a link", Found::File, kWritable, 1, true},
    {"a read-only file through a link", Found::File, perms::owner_read, 1, false},
    {"a new file through a link", Found::Nothing, {}, 1, true},
    {"a new file through a link to a link", Found::Nothing, {}, 2, true},
    {"a folder", Found::Folder, {}, 0, false},
    {"a folder through a link", Found::Folder, {}, 1, false},
    {"a pipe", Found::Pipe, {}, 0, false},
    {"a pipe through a link", Found::Pipe, {}, 1, false},
    {"a device node", Found::Device, {}, 0, false},
    {"a link to itself", Found::LinkBack, {}, 0, false},
    {"two links that lead to each other", Found::LinkBack, {}, 1, false},
};

class WriteFileSafely : public testing::TestWithParam<Case> {};

// The file is SHARED/PROG.LGO. The links name their targets relative to their own folders:
// LINK.LGO -> SHARED/PROG.LGO, and SHARED/LINK2.LGO -> ../LINK.LGO.
TEST_P(WriteFileSafely, ReplacesOnlyAPlainFileThatItsOwnerMayWrite) {
    const Case& c = GetParam();
    TempDir dir;
    const fs::path file = dir.path() / "SHARED" / "PROG.LGO";
    const fs::path names[] = {file, dir.path() / "LINK.LGO", dir.path() / "SHARED" / "LINK2.LGO"};
    const fs::path& saved = names[c.links];
    fs::create_directory(file.parent_path());
    if (c.links >= 1) fs::create_symlink("SHARED/PROG.LGO", names[1]);
    if (c.links >= 2) fs::create_symlink("../LINK.LGO", names[2]);
    switch (c.found) {
    case Found::Nothing:
        break;
    case Found::File:
        dir.write("SHARED/PROG.LGO", "old");
        fs::permissions(file, c.mode);
        break;
    case Found::Folder:
        fs::create_directory(file);
        break;
    case Found::Pipe:
        ASSERT_EQ(mkfifo(file.c_str(), 0666), 0);
        break;
    case Found::Device:
        if (geteuid() != 0) GTEST_SKIP() << "only root may make a device node";
        ASSERT_EQ(mknod(file.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        break;
    case Found::LinkBack:
        fs::create_symlink(saved, file);
        break;
    }
    const fs::file_type type = fs::symlink_status(file).type();
    const std::size_t entries = entriesIn(dir.path());

    EXPECT_EQ(writeFileSafely(saved, "new\r\n"), c.written);
    if (c.written) {
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(contentOf(file), "new\r\n");
    } else {
        EXPECT_EQ(fs::symlink_status(file).type(), type);
    }
    if (c.found == Found::File) {
        if (!c.written) {
            EXPECT_EQ(contentOf(file), "old");
        }
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
    }
    for (int link = 1; link <= c.links; ++link)
        EXPECT_TRUE(fs::is_symlink(names[link])) << names[link];
    // Nothing added but a new file: no temporary left behind.
    EXPECT_EQ(entriesIn(dir.path()), entries + (c.written && c.found == Found::Nothing ? 1U : 0U));
}

// A chain of links is followed as far as the system follows one when it opens a file: 40 links on
// Linux. One link more is refused and changes nothing.
TEST(WriteFileSafelyThroughLinks, FollowsAsManyLinksAsTheSystemOpens) {
    for (const int links : {40, 41}) {
        TempDir dir;
        dir.write("PROG.LGO", "old");
        fs::path name = "PROG.LGO";
        for (int link = 1; link <= links; ++link) {
            const fs::path next = "LINK" + std::to_string(link);
            fs::create_symlink(name, dir.path() / next);
            name = next;
        }
        const fs::path saved = dir.path() / name;
        const bool opens = std::ifstream(saved).is_open();
        EXPECT_EQ(opens, links == 40) << "the system, " << links << " links";
        EXPECT_EQ(writeFileSafely(saved, "new"), opens) << links << " links";
        EXPECT_EQ(contentOf(dir.path() / "PROG.LGO"), opens ? "new" : "old") << links << " links";
        EXPECT_TRUE(fs::is_symlink(saved));
        EXPECT_EQ(entriesIn(dir.path()), static_cast<std::size_t>(links) + 1);
    }
}

// Test names from the cases' descriptions.
std::string nameOf(const testing::TestParamInfo<Case>& param) {
    std::string name = param.param.what;
    std::replace_if(
        name.begin(), name.end(),
        [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Saves, WriteFileSafely, testing::ValuesIn(kCases), nameOf);

} // namespace
} // namespace plovix::test
