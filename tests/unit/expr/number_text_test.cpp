// Number texts: the padded, plain and digits forms, the numeric prefix, whole numbers and rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {
namespace {

TEST(NumberText, PaddedFormLayout) {
    // A value that is not negative gets a leading blank, no 0 stands before the point, 15
    // significant digits are kept, and from 1E+15 up or below .0001 the exponent form with at
    // least two exponent digits is used.
    const struct {
        double x;
        const char* padded;
    } cases[] = {
        {5, " 5"},
        {-5, "-5"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {1.5, " 1.5"},
        {100, " 100"},
        {1.0 / 3, " .333333333333333"},
        {-2.0 / 3, "-.666666666666667"},
        {123456789012345, " 123456789012345"},
        {99999999999999.9, " 99999999999999.9"},
        {1234567890123456, " 1.23456789012346E+15"},
        {999999999999999.5, " 1E+15"}, // rounds up into the exponent form
        {1e15, " 1E+15"},
        {1e100, " 1E+100"},
        {0.0001, " .0001"},
        {0.00012345, " .00012345"},
        {0.00001, " 1E-05"},
        {-0.00001, "-1E-05"},
        {2.5e-7, " 2.5E-07"},
        {0.1 + 0.2, " .3"},
        {1e-300, " 1E-300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paddedForm(c.x), c.padded) << c.x;
        // The plain form is the padded form without its blanks.
        EXPECT_EQ(plainForm(c.x), trimmed(c.padded)) << c.x;
    }
    EXPECT_THROW(paddedForm(std::numeric_limits<double>::infinity()), Failure);
    EXPECT_THROW(plainForm(std::numeric_limits<double>::quiet_NaN()), Failure);
}

TEST(NumberText, DigitsFormNeverUsesTheExponent) {
    EXPECT_EQ(digitsForm(1e15), "1000000000000000");
    // Fifteen significant digits, then zeros: 1234567890123456 becomes 1234567890123460.
    EXPECT_EQ(digitsForm(1234567890123456), "1234567890123460");
    EXPECT_EQ(digitsForm(-0.00001), "-.00001");
    EXPECT_EQ(digitsForm(2.5e-7), ".00000025");
    EXPECT_EQ(digitsForm(0.5), ".5");
    EXPECT_EQ(digitsForm(0), "0");
    // Read back, the digits give the same number as the plain form.
    for (double x : {1e15, 1e300, 1.0 / 3e10, -7.77e-200, 4.9406564584124654e-324})
        EXPECT_EQ(numericPrefix(digitsForm(x)), numericPrefix(plainForm(x))) << x;
}

TEST(NumberText, NumericPrefix) {
    // Blanks, tabs and line feeds drop out anywhere, D works as E, an exponent without digits is
    // ignored, reading stops at the first character that cannot continue the number, and a sign
    // after a sign gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"  -.5E1x", -5},
        {"+", 0},
        {"-", 0},
        {".", 0},
        {"", 0},
        {"*", 0},
        {":X", 0},
        {"1 2 3", 123},
        {"- 5", -5},
        {"1\t0\n0", 100},
        {"1E", 1},
        {"1E+", 1},
        {"1e3", 1000},
        {"2D2", 200},
        {"2d-1", 0.2},
        {"1E 2", 100},
        {"3)", 3},
        {"12AB", 12},
        {"1.2.3", 1.2},
        {"5.", 5},
        {"+.25", 0.25},
        {"+-5", 0},
        {"\r5", 0}, // a carriage return is not dropped
        {" .999999999999999", 0.999999999999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numericPrefix(c.text), c.value) << '"' << c.text << '"';
}

// Whole numbers are read on a shorter road than other numbers; both must read every text as the
// rule says. The reference drops the blanks, tabs and line feeds and reads the longest number
// with the C library.
TEST(NumberText, NumericPrefixOfEveryShortText) {
    // The three kinds of gap are dropped, the longest match of the number form is taken, D is
    // spelled as e, and strtod reads it.
    const auto reference = [](std::string_view text) {
        std::string kept;
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\n') kept += c;
        std::smatch number;
        static const std::regex form(R"(^[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?)");
        if (!std::regex_search(kept, number, form)) return 0.0;
        std::string piece = number.str();
        std::replace_if(
            piece.begin(), piece.end(), [](char c) { return c == 'D' || c == 'd'; }, 'e');
        return std::strtod(piece.c_str(), nullptr);
    };
    std::vector<std::string> texts{""};
    // Each pass adds one character to every text of the last generation, which starts at from,
    // until four-character texts exist: 1 + 11 + 121 + 1331 + 14641 = 16105 texts over the
    // eleven-character alphabet.
    for (std::size_t from = 0; texts.back().size() < 4;) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i)
            for (char c : std::string_view("109-+. E\tdx"))
                texts.push_back(texts[i] + c);
        from = to;
    }
    // Long texts past 15 digits, with leading zeros, negative zero and a blank inside the digits.
    for (const char* digits : {"123456789012345", "1234567890123456", "999999999999999", "9999999999999999",
                               "000000000000000012", "-0", "- 0 0", "100000000000000.5", "12345678901234 5"})
        texts.emplace_back(digits);
    for (const std::string& text : texts) {
        const double read = numericPrefix(text);
        const double expected = reference(text);
        ASSERT_EQ(read, expected) << '"' << text << '"';
        // Equality alone lets 0 stand for -0, so the sign bit is compared as well.
        ASSERT_EQ(std::signbit(read), std::signbit(expected)) << '"' << text << '"';
    }
}

TEST(NumberText, NumericPrefixBeyondRangeGivesNearestValue) {
    const double max = std::numeric_limits<double>::max();
    // Out of range reads as the nearest value: past the largest double gives that largest double
    // with its sign, below the smallest gives 0.
    EXPECT_EQ(numericPrefix("1E999"), max);
    EXPECT_EQ(numericPrefix("-1E999"), -max);
    EXPECT_EQ(numericPrefix("0.001E312"), max);
    EXPECT_EQ(numericPrefix("100000E-400"), 0);
    EXPECT_EQ(numericPrefix("1E-999"), 0);
    // The padded form of the largest double reads back instead of failing.
    EXPECT_EQ(numericPrefix(paddedForm(max)), max);
}

TEST(NumberText, WholeNumbersRoundHalvesToEvenAndFailOutsideTheirWidth) {
    // Halves round to even, anything past the half rounds away, and a rounded value outside the
    // type's width fails: 32767.5 rounds to 32768 and fails.
    EXPECT_EQ(toWhole32(2.5), 2);
    EXPECT_EQ(toWhole32(3.5), 4);
    EXPECT_EQ(toWhole32(-2.5), -2);
    EXPECT_EQ(toWhole32(-3.5), -4);
    EXPECT_EQ(toWhole32(2.500001), 3);
    EXPECT_EQ(toWhole16(32766.5), 32766);
    EXPECT_THROW(toWhole16(32767.5), Failure);
    EXPECT_EQ(toWhole16(-32768.4), -32768);
    EXPECT_THROW(toWhole16(-32768.6), Failure);
    EXPECT_EQ(toWhole8(255.4), 255);
    EXPECT_EQ(toWhole8(-0.5), 0);
    EXPECT_THROW(toWhole8(-0.6), Failure);
    EXPECT_THROW(toWhole8(255.5), Failure);
    EXPECT_EQ(toWhole32(2147483647.4), 2147483647);
    EXPECT_THROW(toWhole32(2147483647.5), Failure);
    EXPECT_THROW(toWhole32(std::numeric_limits<double>::quiet_NaN()), Failure);
}

TEST(NumberText, TextToWholeReadsTheWholeText) {
    // Unlike numericPrefix, the whole text must be one number once the blanks at its ends go: "1
    // 2" and "12AB" fail, a tab is not trimmed, and "-2.5" rounds half to even.
    EXPECT_EQ(textToWhole16("  12 "), 12);
    EXPECT_EQ(textToWhole16("-2.5"), -2);
    EXPECT_EQ(textToWhole32("1E3"), 1000);
    for (const char* bad : {"", "   ", "12AB", "1 2", "1E", "+", "\t5"})
        EXPECT_THROW(textToWhole32(bad), Failure) << '"' << bad << '"';
    EXPECT_THROW(textToWhole16("40000"), Failure);
}

TEST(NumberText, RoundingRemainderAndChecks) {
    // The half is judged on the exact binary value: 0.125, 0.375 and 1.25 are exact and go to
    // even, while -1.35 lies beyond its half and rounds away.
    EXPECT_EQ(roundToDecimals(0.125, 2), 0.12);
    EXPECT_EQ(roundToDecimals(0.375, 2), 0.38);
    EXPECT_EQ(roundToDecimals(1.25, 1), 1.2);
    EXPECT_EQ(roundToDecimals(-1.35, 1), -1.4); // -1.35 lies just beyond the half
    EXPECT_EQ(roundToDecimals(1.0 / 3, 2), 0.33);
    EXPECT_EQ(roundToDecimals(2.5, 0), 2);
    EXPECT_EQ(roundToDecimals(1e20, 2), 1e20);

    EXPECT_EQ(remainderOf(7, 2), 1);
    // The remainder takes the dividend's sign; the smallest 32-bit number by -1 gives 0, and a
    // zero divisor fails.
    EXPECT_EQ(remainderOf(-7, 2), -1);
    EXPECT_EQ(remainderOf(7, -2), 1);
    EXPECT_EQ(remainderOf(-2147483647 - 1, -1), 0);
    EXPECT_THROW(remainderOf(7, 0), Failure);

    EXPECT_EQ(checkedQuotient(1, 4), 0.25);
    // A quotient fails for a zero divisor and also when it leaves double range, as 1e300 / 1e-300
    // does.
    EXPECT_THROW(checkedQuotient(1, 0), Failure);
    EXPECT_THROW(checkedQuotient(1e300, 1e-300), Failure);
    EXPECT_THROW(checkedValue(std::numeric_limits<double>::infinity()), Failure);
}

TEST(TextConventions, TrimAndSearch) {
    // Only blanks are trimmed, not tabs; positions are counted from 1 with 0 for not found, and
    // from start 2 the "a" at 3 is found.
    EXPECT_EQ(trimmed("  a b  "), "a b");
    EXPECT_EQ(trimmed("\ta "), "\ta");
    EXPECT_EQ(findNoCase("abXcor", "XCOR"), 3u);
    EXPECT_EQ(findExact("abXcor", "XCOR"), 0u);
    EXPECT_EQ(findNoCase("a+a", "A", 2), 3u);
    EXPECT_TRUE(equalsNoCase(":size", ":SIZE"));
}

} // namespace
} // namespace plovix
