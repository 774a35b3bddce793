// The text output commands: MESSAGE, WRITE, WRITERGB and PRINT, and the AEXP and REXP lines that
// show the value of a one-word expression.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_call.h"

namespace plovix {

// The quoted-text rule: the input is quoted text when its first character after any blanks is a
// double quote and its last character is one.
bool isQuotedText(std::string_view input);
// The text of quoted input: the input as it stands without its first and last characters, so a
// blank before the opening quote stays and the quote becomes part of the text. An input of fewer
// than two characters has no text to cut: nullopt.
std::optional<std::string> cutQuotedText(std::string_view input);

void message(CommandCall& call);        // MESSAGE
void write(CommandCall& call);          // WRITE
void writeRgb(CommandCall& call);       // WRITERGB
void print(CommandCall& call);          // PRINT
void showArithmetic(CommandCall& call); // AEXP
void showRelation(CommandCall& call);   // REXP

} // namespace plovix
