// The failure model: checked tables fail instead of reaching past their bounds, and skipping()
// catches exactly Failure.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "expr/checked_table.h"
#include "expr/failure.h"

namespace plovix {
namespace {

TEST(CheckedTable, AccessInsideBoundsAndFailureOutside) {
    CheckedTable<std::string, 1, 3> t;
    t[1] = "a";
    t[3] = "c";
    EXPECT_EQ(t[1], "a");
    EXPECT_EQ(t[2], "");
    EXPECT_THROW(t[0], Failure);
    EXPECT_THROW(t[4], Failure);
    CheckedTable<int, 0, 100> tokens;
    EXPECT_NO_THROW(tokens[0]);
    EXPECT_THROW(tokens[101], Failure);
}

TEST(Skipping, SkipsFailuresOnlyAndReportsThem) {
    int done = 0;
    EXPECT_TRUE(skipping([&] { ++done; }));
    EXPECT_FALSE(skipping([&] { throw Failure("x"); }));
    EXPECT_EQ(done, 1);
    EXPECT_THROW(skipping([] { throw std::logic_error("bug"); }), std::logic_error);
}

} // namespace
} // namespace plovix
