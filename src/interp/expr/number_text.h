// How numbers become text and text becomes numbers, once for the whole system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plovix {

// Padded form: 15 significant digits, a leading blank when not negative, no zero before the
// point (" .5"), exponent form outside 1E-04..1E+14 (" 1E+15", "-1E-05").
std::string paddedForm(double x);
// Plain form: the padded form trimmed ("5", "-5", ".5").
std::string plainForm(double x);
// The plain form's 15 digits written out without exponent ("1000000000000000", ".00001"): a form
// that expression text can carry without the cutting splitting it at the exponent's sign.
std::string digitsForm(double x);
// The three forms appended to out, without a text of their own.
void appendPaddedForm(std::string& out, double x);
void appendPlainForm(std::string& out, double x);
void appendDigitsForm(std::string& out, double x);

// Numeric prefix: drops every blank, tab and line feed, then reads the longest number at the
// start (sign, digits with one point, "E"/"D" exponent). 0 when there is none.
double numericPrefix(std::string_view text);

// Whole-number conversions: round halves to even; a result outside the width fails (Failure).
std::uint8_t toWhole8(double x);
std::int16_t toWhole16(double x);
std::int32_t toWhole32(double x);
// A text that must be a number as a whole (blanks around it allowed), else Failure.
std::int16_t textToWhole16(std::string_view text);
std::int32_t textToWhole32(std::string_view text);

// Rounding to n decimals, halves to even (0.125 -> 0.12, 0.375 -> 0.38).
double roundToDecimals(double x, int decimals);
// Remainder with the sign of the dividend; b == 0 fails.
std::int32_t remainderOf(std::int32_t a, std::int32_t b);
// Fails when x is beyond double precision (infinite or not a number).
double checkedValue(double x);
// a / b; b == 0 fails, and so does a quotient beyond double precision.
double checkedQuotient(double a, double b);

// Text conventions: trimming removes blanks (code 32) only.
std::string trimmed(std::string_view text);
std::string_view trimmedView(std::string_view text);
// The same where the text stands, without a copy.
void trimInPlace(std::string& text);
std::string toCapitals(std::string_view text);
inline char toCapital(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
// Position (from 1) of the first occurrence of needle at or after start (from 1), or 0.
std::size_t findExact(std::string_view text, std::string_view needle, std::size_t start = 1);
std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t start = 1);
bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace plovix
