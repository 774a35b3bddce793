// Script line reading for plovix-replay.
#include "script.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace plovix::replay {

namespace {

// Returns a hex digit's value for either letter case, or -1 so that a \x escape can be rejected.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted text starting at line[pos] == '"'; pos ends after the closing quote.
std::string readQuoted(std::string_view line, std::size_t& pos) {
    std::string text;
    // Steps past the opening quote.
    ++pos;
    while (pos < line.size() && line[pos] != '"') {
        char c = line[pos++];
        if (c == '\\') {
            // A backslash as the last character leaves the loop, and the unterminated-text check
            // below then throws.
            if (pos >= line.size()) break;
            const char e = line[pos++];
            switch (e) {
            case 'r':
                c = '\r';
                break;
            case 'n':
                c = '\n';
                break;
            case 't':
                c = '\t';
                break;
            case '"':
                c = '"';
                break;
            case '\\':
                c = '\\';
                break;
            case 'x': {
                // Exactly two hex digits must follow: \x7f gives 7*16+15 = 127, while \x7 at the
                // end of a line or \x7g throws.
                const int high = pos < line.size() ? hexValue(line[pos]) : -1;
                const int low = pos + 1 < line.size() ? hexValue(line[pos + 1]) : -1;
                if (high < 0 || low < 0) throw ScriptError("bad \\x escape");
                c = static_cast<char>(high * 16 + low);
                pos += 2;
                break;
            }
            default:
                throw ScriptError(std::string("unknown escape \\") + e);
            }
        }
        text += c;
    }
    // The loop ran off the end without finding a closing quote.
    if (pos >= line.size()) throw ScriptError("unterminated quoted text");
    ++pos;
    // The closing quote must end the word, so "a"b is refused rather than split into two words.
    if (pos < line.size() && line[pos] != ' ') throw ScriptError("text after a closing quote");
    return text;
}

} // namespace

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        // Runs of blanks are skipped, so only a quoted "" can produce an empty word.
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        if (line[pos] == '"') {
            words.push_back({readQuoted(line, pos), true});
            continue;
        }
        // An unquoted word runs to the next blank or the end of the line; a quote inside it is an
        // ordinary character.
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        words.push_back({std::string(line.substr(pos, end - pos)), false});
        pos = end;
    }
    return words;
}

std::pair<std::string, std::string> splitAction(std::string_view line) {
    const std::size_t blank = line.find(' ');
    // With a blank, the rest keeps every later blank exactly as written, which "type" relies on;
    // without one, the rest is empty.
    if (blank == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
}

double parseNumber(const Word& word) {
    const std::string& s = word.text;
    double value = 0;
    // from_chars accepts no leading blank or '+', and the whole text must be used: "1.5" reads,
    // while "1.5x", "+1" and "" throw. "inf" and "nan" parse but are refused by isfinite.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (word.quoted || s.empty() || error != std::errc() || end != s.data() + s.size() ||
        !std::isfinite(value))
        throw ScriptError("not a number: " + s);
    return value;
}

int parseWhole(const Word& word) {
    const std::string& s = word.text;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A value beyond int gives result_out_of_range and is refused. "2.5" is refused too, because
    // the parse stops at the dot.
    if (word.quoted || s.empty() || error != std::errc() || end != s.data() + s.size())
        throw ScriptError("not a whole number: " + s);
    return value;
}

std::pair<int, int> parseScreen(std::string_view text) {
    // Splits at the first lowercase 'x': "800x600" gives 800 and 600, while "800X600" throws.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) throw ScriptError("screen size is not WxH");
    const int width = parseWhole({std::string(text.substr(0, x)), false});
    const int height = parseWhole({std::string(text.substr(x + 1)), false});
    // Zero or negative sizes parse as whole numbers, so they are refused here.
    if (width < 1 || height < 1) throw ScriptError("screen size must be positive");
    return {width, height};
}

bool isIgnored(std::string_view line) {
    // A line counts as a comment only when '#' is its first character; " # x" is kept and played.
    return line.empty() || line.front() == '#';
}

} // namespace plovix::replay
