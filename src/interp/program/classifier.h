// The statement classifier: what a program line is, the word it starts with, and how many
// inputs follow a command word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interpreter.h"

namespace plovix {

// `StatementKind`: the kind of a program line.
enum class StatementKind : std::uint8_t {
    Primitive = 1, // the first word is a word of `CommandList`
    Other = 2,     // a procedure call, a word that names nothing, an empty line
    To = 3,
    End = 4,
    Goto = 5,
    Label = 6,
    If = 7,
    EndIf = 8,
    Else = 9,
    Make = 10,
    ArithmeticExpression = 11, // one word such as 3+4
    RelationalExpression = 12, // one word such as :X>5
};

StatementKind WhatIsThis(const Interpreter& ip, std::string_view CommandLine);
// The kind of a TO, END, GOTO, LABEL, IF, ENDIF, ELSE or MAKE line, Other for every other line:
// what WhatIsThis gives for those kinds, without looking up the command words. For scans that
// look for these kinds only.
StatementKind keywordKind(std::string_view CommandLine);
// A TO line: its first word is "TO" and its third character a blank, that is, it begins "TO ".
bool isToLine(std::string_view CommandLine);

// The text before the first blank (all of Body when it has none).
std::string_view Firstpart(std::string_view Body);

// `InputCount`: the inputs that follow a command word, or a negative code for a command whose
// end has its own rule (-1 REPEAT, -2 PRINT, -3 WRITE and WRITERGB, -4 MESSAGE, -5 "(SUM",
// -6 "(PRODUCT"). Any other word counts the inputs of the user procedure's TO line, else 0.
int HowManyInput(const Interpreter& ip, std::string_view Command);

} // namespace plovix
