// Reading replay script lines: words, quoted texts with C escapes, numbers and the screen size.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plovix::replay {

// A script line that cannot be read: replay stops with exit status 2.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

// An action that cannot be done (no such control, control hidden): the transcript says
// "error: ..." and the script goes on.
class ActionError : public std::runtime_error {
public:
    explicit ActionError(const std::string& what) : std::runtime_error(what) {}
};

struct Word {
    std::string text; // a quoted word without its quotes, escapes applied
    bool quoted = false;
};

// The blank-separated words of a line; "..." is one word with C escapes (\r \n \t \" \\ \xHH).
std::vector<Word> splitWords(std::string_view line);

// The first word of a line and the rest after one blank, taken exactly.
std::pair<std::string, std::string> splitAction(std::string_view line);

// A number as a whole word (twips, values); anything else is unreadable.
double parseNumber(const Word& word);
int parseWhole(const Word& word);

// "WxH" in pixels, both at least 1.
std::pair<int, int> parseScreen(std::string_view text);

// Whether a line is ignored: empty, or a comment starting with '#'.
bool isIgnored(std::string_view line);

} // namespace plovix::replay
