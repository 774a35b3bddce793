// The 16-colour table, the colour remainder and the checked conversion to single precision.
#include "commands/command_values.h"

#include <array>
#include <cmath>
#include <limits>

#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// Indexed directly by colour number, so the table's order is the numbering the colour commands
// use.
constexpr std::array<ColorValue, 16> kColorTable = {
    rgbValue(0, 0, 0),       rgbValue(0, 0, 128),   rgbValue(0, 128, 0),   rgbValue(0, 128, 128),
    rgbValue(128, 0, 0),     rgbValue(128, 0, 128), rgbValue(128, 128, 0), rgbValue(192, 192, 192),
    rgbValue(128, 128, 128), rgbValue(0, 0, 255),   rgbValue(0, 255, 0),   rgbValue(0, 255, 255),
    rgbValue(255, 0, 0),     rgbValue(255, 0, 255), rgbValue(255, 255, 0), rgbValue(255, 255, 255),
};

} // namespace

ColorValue colorFromNumber(int number) {
    if (number < 0 || number > 15) throw Failure("no colour number");
    return kColorTable[static_cast<std::size_t>(number)];
}

int colorRemainder(double value) {
    // The remainder keeps the dividend's sign: -17 gives -1, which colorFromNumber then refuses.
    return remainderOf(toWhole32(value), 16);
}

float toSingle(double value) {
    // isfinite rejects NaN and infinities first, since fabs of NaN compares false and would
    // otherwise slip through.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw Failure("value beyond single precision");
    return static_cast<float>(value);
}

} // namespace plovix
