// SETXY's row: three conversions to 16-bit whole numbers, each keeping its old value on failure.
#include "commands/positioning.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

TEST(SetxyRow, EachConversionThatFailsKeepsWhatItHad) {
    struct Case {
        double y, resolution;
        int offset, row;
    };
    const Case cases[] = {
        {0, 50, 0, 5760},      {2, 50, 100, 5660},     {2.5, 50, 100, 5660}, // fraction dropped first
        {3.5, 50, 200, 5560},  {-2.5, 50, -100, 5860}, {655, 50, 32750, -26990},
        {656, 50, 656, 5104},  // the scaled y does not fit: the whole y is taken as twips
        {-655, 50, -32750, 0}, // the row does not fit: 0
        {40000, 50, 0, 5760},  // y itself does not fit: 0
        {7, 0, 0, 5760},       {7, -50, -350, 6110},
    };
    for (const Case& c : cases) {
        std::int16_t offset = 99;
        const std::int16_t row = setxyRow(c.y, c.resolution, 5760, offset);
        EXPECT_EQ(offset, c.offset) << c.y << " at " << c.resolution;
        EXPECT_EQ(row, c.row) << c.y << " at " << c.resolution;
    }
}

} // namespace
} // namespace plovix::test
