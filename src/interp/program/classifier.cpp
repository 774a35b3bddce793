// The statement classifier: what a program line is, the word it starts with, and how many
// inputs follow a command word.
#include "classifier.h"

#include <algorithm>
#include <array>
#include <utility>

#include "expr/number_text.h"
#include "program_store.h"

namespace plovix {

namespace {

constexpr std::string_view kArithmeticChars = "%/*-+";
constexpr std::string_view kRelationalChars = "!=<>";
constexpr std::string_view kNoExpressionStart = "*/%\\";

bool holdsAny(std::string_view word, std::string_view chars) {
    return word.find_first_of(chars) != std::string_view::npos;
}

// The line's n-th character (counted from 1) is a blank.
bool blankAt(std::string_view line, std::size_t n) {
    return line.size() >= n && line[n - 1] == ' ';
}

bool isCommandWord(const Interpreter& ip, std::string_view word) {
    if (word.empty()) return false; // the list ends at its first empty slot
    for (int k = CommandTable::first; k <= CommandTable::last; ++k) {
        const std::string& entry = ip.CommandList[k];
        if (entry.empty()) break;
        // Cheap tests first: this runs for nearly every line the runner meets.
        if (entry.size() == word.size() && entry.front() == word.front() && entry == word) return true;
    }
    return false;
}

// The line's first word (up to and including its first blank; trimmed, that is the text before
// it, or nothing when the line starts with a blank) and the rest after that blank.
struct LineWords {
    std::string_view word;
    std::string_view rest;
};

LineWords lineWords(std::string_view CommandLine) {
    const auto blank = CommandLine.find(' ');
    return {CommandLine.substr(0, blank),
            blank == std::string_view::npos ? std::string_view{} : CommandLine.substr(blank + 1)};
}

// The keyword kinds, tested in this order; the first that holds decides.
StatementKind keywordKindOf(std::string_view line, std::string_view word, std::string_view rest) {
    if (isToLine(line)) return StatementKind::To;
    if (word == "END" && rest.empty()) return StatementKind::End;
    if (word == "GOTO" && blankAt(line, 5)) return StatementKind::Goto;
    if (word == "LABEL" && blankAt(line, 6)) return StatementKind::Label;
    if (word == "IF" && blankAt(line, 3)) return StatementKind::If;
    if (word == "ENDIF" && line.size() < 6) return StatementKind::EndIf;
    if (word == "ELSE" && line.size() < 5) return StatementKind::Else;
    if (word == "MAKE" && blankAt(line, 5)) return StatementKind::Make;
    return StatementKind::Other;
}

// line + " " contains key + " ".
bool containsFollowedByBlankOrEnd(std::string_view line, std::string_view key) {
    for (auto at = line.find(key); at != std::string_view::npos; at = line.find(key, at + 1)) {
        const auto after = at + key.size();
        if (after == line.size() || line[after] == ' ') return true;
    }
    return false;
}

using CountEntry = std::pair<std::string_view, int>;

constexpr std::array kInputCounts = std::to_array<CountEntry>({
    {"BYE", 0},          {"COMMANDLIST", 0},
    {"FS", 0},           {"CT", 0},
    {"FENCE", 0},        {"WINDOW", 0},
    {"SS", 0},           {"TS", 0},
    {"PEN", 0},          {"HOME", 0},
    {"HOMEX", 0},        {"HOMEY", 0},
    {"HOMEXY", 0},       {"DRAW", 0},
    {"HIDE", 0},         {"XCOR", 0},
    {"YCOR", 0},         {"GETX", 0},
    {"GETY", 0},         {"GETXY", 0},
    {"CLEARSCREEN", 0},  {"CS", 0},
    {"CLEAN", 0},        {"HIDETURTLE", 0},
    {"HT", 0},           {"SHOWTURTLE", 0},
    {"ST", 0},           {"PENUP", 0},
    {"PU", 0},           {"PENDOWN", 0},
    {"PD", 0},           {"PENERASE", 0},
    {"PE", 0},           {"PENREVERSE", 0},
    {"PX", 0},           {"ENDIF", 0},
    {"EDIT", 0},         {"SAYDEVELOPER", 0},
    {"QUIT", 0},         {"FILLSTYLE", 1},
    {"LOADPICTURE", 1},  {"DRAWMODE", 1},
    {"FILL", 1},         {"HELP", 1},
    {"TEXTCOLOR", 1},    {"TEXTBACKGROUND", 1},
    {"SHOW", 1},         {"SOUND", 1},
    {"RESOLUTION", 1},   {"STAMPCIRCLE", 1},
    {"LINEWIDTH", 1},    {"LW", 1},
    {"FORWARD", 1},      {"FD", 1},
    {"BACK", 1},         {"BK", 1},
    {"LEFT", 1},         {"LT", 1},
    {"RIGHT", 1},        {"RT", 1},
    {"SETX", 1},         {"TEXTSIZE", 1},
    {"SETY", 1},         {"LABEL", 1},
    {"LOAD", 1},         {"SETPC", 1},
    {"SETBG", 1},        {"GOTO", 1},
    {"IF", 1},           {"WAIT", 1},
    {"SAVE", 1},         {"SAVEPICTURE", 1},
    {"FLOODFILLRGB", 1}, {"FLOODFILL", 1},
    {"SETXY", 2},        {"MAKE", 2},
    {"DOT", 2},          {"STAMPOVAL", 2},
    {"STAMPRECT", 2},    {"SUM", 2},
    {"PRODUCT", 2},      {"QUOTIENT", 2},
    {"REMAINDER", 2},    {"SLIDESHOW", 2},
    {"STAMPOVALRGB", 3}, {"STAMPRECTRGB", 3},
    {"POINT", 3},        {"CIRCLE", 3},
    {"LINE", 4},         {"ELLIPSE", 5},
    {"LINERGB", 5},      {"ELLIPSERGB", 6},
    {"REPEAT", -1},      {"PRINT", -2},
    {"WRITE", -3},       {"WRITERGB", -3},
    {"MESSAGE", -4},     {"(SUM", -5},
    {"(PRODUCT", -6},
});

// The inputs of a user procedure: its TO line is the first line that, with a blank appended,
// holds "TO ", the word and a blank anywhere; it counts the blanks of its trimmed form, less one.
int userProcedureInputs(const Interpreter& ip, std::string_view word) {
    std::string key = "TO ";
    key.append(word);
    for (int i = 1; isProgramLine(ip, i); ++i) {
        const std::string& line = ip.FileDataArray[i];
        if (!containsFollowedByBlankOrEnd(line, key)) continue;
        const std::string toLine = trimmed(line);
        return static_cast<int>(std::count(toLine.begin(), toLine.end(), ' ')) - 1;
    }
    return 0;
}

} // namespace

bool isToLine(std::string_view CommandLine) {
    return CommandLine.starts_with("TO ");
}

StatementKind keywordKind(std::string_view CommandLine) {
    const auto [word, rest] = lineWords(CommandLine);
    return keywordKindOf(CommandLine, word, rest);
}

StatementKind WhatIsThis(const Interpreter& ip, std::string_view CommandLine) {
    const auto [word, rest] = lineWords(CommandLine);

    // A keyword decides alone, so the command words are looked up only for other lines.
    const StatementKind keyword = keywordKindOf(CommandLine, word, rest);
    if (keyword != StatementKind::Other) return keyword;
    StatementKind kind = isCommandWord(ip, word) ? StatementKind::Primitive : StatementKind::Other;

    if (!word.empty() && rest.empty() && kNoExpressionStart.find(word.front()) == std::string_view::npos) {
        if (holdsAny(word, kArithmeticChars)) kind = StatementKind::ArithmeticExpression;
        if (holdsAny(word, kRelationalChars)) kind = StatementKind::RelationalExpression;
    }
    return kind;
}

std::string_view Firstpart(std::string_view Body) {
    return Body.substr(0, Body.find(' '));
}

int HowManyInput(const Interpreter& ip, std::string_view Command) {
    const auto found = std::find_if(kInputCounts.begin(), kInputCounts.end(),
                                    [&](const CountEntry& e) { return e.first == Command; });
    if (found != kInputCounts.end()) return found->second;
    return userProcedureInputs(ip, Command);
}

} // namespace plovix
