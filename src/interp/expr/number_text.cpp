// How numbers become text and text becomes numbers; the system's text conventions.
#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "failure.h"

namespace plovix {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, tabs and line feeds vanish when a numeric prefix is read.
bool ignorable(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool isExponentMark(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

enum class Layout { Padded, Plain, Digits };

// The text of x rounded to 15 significant digits, laid out as the forms require, appended to out.
void appendNumberText(std::string& out, double x, Layout layout) {
    if (!std::isfinite(x)) throw Failure("number beyond double precision");
    const bool padded = layout == Layout::Padded;
    // Whole numbers of at most 15 digits (line numbers, counters) are exactly their digits.
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
        std::array<char, 24> whole; // "-" and 15 digits at the most
        char* first = whole.data();
        if (padded && !(x < 0)) *first++ = ' ';
        const auto end = std::to_chars(first, whole.data() + whole.size(), static_cast<std::int64_t>(x)).ptr;
        out.append(whole.data(), end);
        return;
    }

    // "d.dddddddddddddde+XX": correctly rounded to 15 digits, halves to even.
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, 14);
    const std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const bool negative = sci.front() == '-';
    const std::string_view body = negative ? sci.substr(1) : sci;
    const auto markAt = body.find('e');
    int e = 0;
    std::from_chars(body.data() + markAt + 2, body.data() + body.size(), e);
    if (body[markAt + 1] == '-') e = -e;

    std::string digits;
    digits.reserve(15);
    digits += body[0];
    digits.append(body.substr(2, markAt - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(digits.size());

    if (negative)
        out += '-';
    else if (padded)
        out += ' ';
    const bool exponentForm = e < -4 || e > 14;
    if (exponentForm && layout != Layout::Digits) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        out += e < 0 ? "E-" : "E+";
        const int magnitude = std::abs(e);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (e >= 0) {
        const int whole = e + 1;
        if (count <= whole) {
            out += digits;
            out.append(static_cast<std::size_t>(whole - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(whole));
            out.append(".").append(digits, static_cast<std::size_t>(whole));
        }
    } else {
        out += '.';
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += digits;
    }
}

std::string numberText(double x, Layout layout) {
    std::string out;
    appendNumberText(out, x, layout);
    return out;
}

// Reads the longest number at the start of text into piece, a form that from_chars takes
// ("-", digits and one point, "e", exponent sign and digits). Returns the characters consumed;
// piece is empty when the text does not begin with a number.
std::size_t scanNumber(std::string_view text, bool dropBlanks, std::string& piece) {
    piece.clear();
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto skip = [&] {
        while (dropBlanks && i < n && ignorable(text[i]))
            ++i;
    };
    auto sign = [&] {
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') piece += '-';
            ++i;
            skip();
        }
    };

    skip();
    sign();
    bool anyDigit = false;
    bool point = false;
    for (; i < n; skip()) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        piece += c;
        ++i;
    }
    if (!anyDigit) {
        piece.clear();
        return 0;
    }

    // An exponent mark counts only when digits follow it: "1E" reads 1.
    if (i < n && isExponentMark(text[i])) {
        const std::size_t markAt = i;
        const std::size_t kept = piece.size();
        piece += 'e';
        ++i;
        skip();
        sign();
        bool exponentDigits = false;
        for (; i < n && isDigit(text[i]); skip()) {
            exponentDigits = true;
            piece += text[i];
            ++i;
        }
        if (!exponentDigits) {
            piece.resize(kept);
            i = markAt;
        }
    }
    return i;
}

// The decimal exponent of a piece's leading digit, for telling overflow from underflow.
long long decimalMagnitude(std::string_view piece) {
    if (piece.front() == '-') piece.remove_prefix(1);
    const auto markAt = std::min(piece.find('e'), piece.size());
    const std::string_view mantissa = piece.substr(0, markAt);
    long long exponent = 0;
    if (markAt < piece.size()) {
        std::string_view rest = piece.substr(markAt + 1);
        const bool negative = !rest.empty() && rest.front() == '-';
        if (negative) rest.remove_prefix(1);
        for (char c : rest)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    const auto pointAt = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstSignificant = static_cast<long long>(mantissa.find_first_of("123456789"));
    return firstSignificant < pointAt ? exponent + pointAt - firstSignificant - 1
                                      : exponent - (firstSignificant - pointAt);
}

// A value beyond double precision's range reads as the nearest representable value.
double pieceValue(const std::string& piece) {
    double value = 0;
    const auto res = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        value = decimalMagnitude(piece) > 0 ? std::numeric_limits<double>::max() : 0.0;
        if (piece.front() == '-') value = -value;
    }
    return value;
}

// The numeric prefix of a text that starts with a whole number of at most 15 digits (exact in a
// double) followed by no point and no exponent: the counters and line numbers that loops read
// on every pass. Any other text is left to scanNumber.
std::optional<double> wholePrefix(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto skip = [&] {
        while (i < n && ignorable(text[i]))
            ++i;
    };
    skip();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        skip();
    }
    std::int64_t value = 0;
    int digits = 0;
    for (; i < n && isDigit(text[i]); skip()) {
        if (++digits > 15) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (digits == 0 || (i < n && (text[i] == '.' || isExponentMark(text[i])))) return std::nullopt;
    const auto magnitude = static_cast<double>(value);
    return negative ? -magnitude : magnitude; // "-0" reads as a negative zero, as from_chars has it
}

template <typename Whole> Whole toWhole(double x) {
    const double rounded = std::nearbyint(x); // the default rounding mode: halves to even
    if (!(rounded >= static_cast<double>(std::numeric_limits<Whole>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Whole>::max())))
        throw Failure("whole number out of range");
    return static_cast<Whole>(rounded);
}

double textToNumber(std::string_view text) {
    const std::string body = trimmed(text);
    std::string piece;
    if (body.empty() || scanNumber(body, false, piece) != body.size())
        throw Failure("not a number: " + std::string(text));
    return pieceValue(piece);
}

} // namespace

std::string paddedForm(double x) {
    return numberText(x, Layout::Padded);
}

std::string plainForm(double x) {
    return numberText(x, Layout::Plain);
}

std::string digitsForm(double x) {
    return numberText(x, Layout::Digits);
}

void appendPaddedForm(std::string& out, double x) {
    appendNumberText(out, x, Layout::Padded);
}

void appendPlainForm(std::string& out, double x) {
    appendNumberText(out, x, Layout::Plain);
}

void appendDigitsForm(std::string& out, double x) {
    appendNumberText(out, x, Layout::Digits);
}

double numericPrefix(std::string_view text) {
    if (const auto whole = wholePrefix(text)) return *whole;
    std::string piece;
    scanNumber(text, true, piece);
    return piece.empty() ? 0.0 : pieceValue(piece);
}

std::uint8_t toWhole8(double x) {
    return toWhole<std::uint8_t>(x);
}

std::int16_t toWhole16(double x) {
    return toWhole<std::int16_t>(x);
}

std::int32_t toWhole32(double x) {
    return toWhole<std::int32_t>(x);
}

std::int16_t textToWhole16(std::string_view text) {
    return toWhole16(textToNumber(text));
}

std::int32_t textToWhole32(std::string_view text) {
    return toWhole32(textToNumber(text));
}

double roundToDecimals(double x, int decimals) {
    // Beyond 2^52 every double is whole already, and a whole number rounds to itself.
    if (!std::isfinite(x) || std::fabs(x) >= 0x1p52 || x == std::trunc(x)) return x;
    std::array<char, 400> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, decimals);
    if (res.ec != std::errc{}) return x;
    double rounded = x;
    std::from_chars(buf.data(), res.ptr, rounded);
    return rounded;
}

std::int32_t remainderOf(std::int32_t a, std::int32_t b) {
    if (b == 0) throw Failure("remainder by zero");
    if (b == -1) return 0; // the one quotient that does not fit 32 bits
    return a % b;
}

double checkedValue(double x) {
    if (!std::isfinite(x)) throw Failure("number beyond double precision");
    return x;
}

double checkedQuotient(double a, double b) {
    if (b == 0) throw Failure("division by zero");
    return checkedValue(a / b);
}

std::string trimmed(std::string_view text) {
    return std::string(trimmedView(text));
}

std::string_view trimmedView(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void trimInPlace(std::string& text) {
    const auto last = text.find_last_not_of(' ');
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));
}

std::string toCapitals(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), toCapital);
    return out;
}

std::size_t findExact(std::string_view text, std::string_view needle, std::size_t start) {
    if (start < 1 || start > text.size() + 1) return 0;
    const auto at = text.find(needle, start - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t start) {
    if (start < 1 || start > text.size() + 1) return 0;
    const auto it =
        std::search(text.begin() + static_cast<std::ptrdiff_t>(start - 1), text.end(), needle.begin(),
                    needle.end(), [](char a, char b) { return toCapital(a) == toCapital(b); });
    if (it == text.end() && !needle.empty()) return 0;
    return static_cast<std::size_t>(it - text.begin()) + 1;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return toCapital(x) == toCapital(y); });
}

} // namespace plovix
