// How numbers become text and text becomes numbers; the system's text conventions.
#include "number_text.h"

#include <algorithm>

namespace plovix {

namespace {

char capital(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string toCapitals(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), capital);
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
                    needle.end(), [](char a, char b) { return capital(a) == capital(b); });
    if (it == text.end() && !needle.empty()) return 0;
    return static_cast<std::size_t>(it - text.begin()) + 1;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return capital(x) == capital(y); });
}

} // namespace plovix
