// Writing a whole file safely: what replaces a file, what is refused, and that a refused save
// leaves the old file and its folder exactly as they were.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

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

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

struct Case {
    const char* what;
    std::optional<perms> mode; // of the file that the save finds; none when there is no file yet
    bool throughLink;          // the save names a symbolic link to the file
    bool written;
};

// Write protection is read from the owner's bits alone, so that it holds the same way for root,
// whom the kernel would let write anyway.
const Case kCases[] = {
    {"a new file", std::nullopt, false, true},
    {"a writable file", perms::owner_read | perms::owner_write | perms::group_read, false, true},
    {"a read-only file", perms::owner_read | perms::group_read | perms::others_read, false, false},
    {"a file that all but its owner may write",
     perms::owner_read | perms::group_read | perms::group_write | perms::others_read | perms::others_write,
     false, false},
    {"a writable file through a link", perms::owner_read | perms::owner_write, true, true},
    {"a read-only file through a link", perms::owner_read, true, false},
};

TEST(WriteFileSafely, ReplacesAFileOnlyWhenItsOwnerMayWriteIt) {
    for (const Case& c : kCases) {
        TempDir dir;
        const fs::path file = dir.path() / "PROG.LGO";
        const fs::path link = dir.path() / "LINK.LGO";
        if (c.mode) {
            dir.write("PROG.LGO", "old");
            fs::permissions(file, *c.mode);
        }
        if (c.throughLink) fs::create_symlink("PROG.LGO", link);
        const std::size_t entries = entriesIn(dir.path());

        EXPECT_EQ(writeFileSafely(c.throughLink ? link : file, "new\r\n"), c.written) << c.what;
        EXPECT_EQ(contentOf(file), c.written ? "new\r\n" : "old") << c.what;
        if (c.mode) {
            EXPECT_EQ(fs::status(file).permissions(), *c.mode) << c.what;
        }
        if (c.throughLink) {
            EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        }
        // Nothing added beside the file: no temporary left behind.
        EXPECT_EQ(entriesIn(dir.path()), entries + (c.mode ? 0U : 1U)) << c.what;
    }
}

} // namespace
} // namespace plovix::test
