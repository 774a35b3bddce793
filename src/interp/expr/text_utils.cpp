// GiveWord, SpaceFilter and Textreplace, with what each writes back into its caller's text.
#include "text_utils.h"

#include "char_set.h"
#include "checked_table.h"
#include "failure.h"
#include "number_text.h"

namespace plovix {

namespace {

// SpaceFilter drops a blank before these ...
constexpr CharSet kDropsBlankBefore("+.-*/\\%<>!)[]}");
// ... and after these.
constexpr CharSet kDropsBlankAfter("+.-*/\\%<>!=([]}");
// The characters that may stand on either side of a word that Textreplace replaces.
constexpr CharSet kDelimiters("\r +-*/\\%><=()[]!");

bool dropsBlankBefore(char c) {
    return kDropsBlankBefore.contains(c);
}

bool dropsBlankAfter(char c) {
    return kDropsBlankAfter.contains(c);
}

bool isDelimiter(char c) {
    return kDelimiters.contains(c);
}

// SpaceFilter counts positions in 16 bits.
constexpr std::size_t kLongestFilteredText = 32766;

} // namespace

std::string GiveWord(std::string& StringData, int NthWord) {
    StringData = trimmed(StringData);
    StringData += ' ';

    // The words are views into StringData, which is not changed again here.
    CheckedTable<std::string_view, 1, 50> words;
    const std::string_view text(StringData);
    int slot = 1;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') continue;
        words[slot++] = text.substr(wordStart, i - wordStart);
        wordStart = i + 1;
    }
    words[slot] = std::string_view(); // the empty word after the final blank
    return std::string(words[NthWord]);
}

std::string SpaceFilter(std::string& St) {
    St = trimmed(St);
    if (St.size() > kLongestFilteredText) throw Failure("text too long to filter");

    std::string runs;
    runs.reserve(St.size());
    for (std::size_t i = 0; i < St.size(); ++i)
        if (!(St[i] == ' ' && i + 1 < St.size() && St[i + 1] == ' ')) runs += St[i];

    std::string before;
    before.reserve(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (!(runs[i] == ' ' && i + 1 < runs.size() && dropsBlankBefore(runs[i + 1]))) before += runs[i];

    std::string after;
    after.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        after += before[i];
        if (dropsBlankAfter(before[i]) && i + 1 < before.size() && before[i + 1] == ' ') ++i;
    }
    return after;
}

bool Textreplace(std::string& FirstExp, std::string_view TxtFind, std::string_view TxtReplace) {
    padWithBlanks(FirstExp);
    const std::size_t at = findNoCase(FirstExp, TxtFind);
    if (at == 0) return false;
    if (at == 1) throw Failure("replaced word has nothing before it");
    const std::size_t begin = at - 1;
    const std::size_t end = begin + TxtFind.size();
    const bool delimited =
        isDelimiter(FirstExp[begin - 1]) && (end == FirstExp.size() || isDelimiter(FirstExp[end]));
    if (!delimited) return false;
    FirstExp.replace(begin, TxtFind.size(), TxtReplace);
    return true;
}

void padWithBlanks(std::string& text) {
    trimInPlace(text);
    text.insert(text.begin(), ' ');
    text += ' ';
}

} // namespace plovix
