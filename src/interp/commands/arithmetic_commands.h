// The arithmetic commands: (SUM and (PRODUCT over a bracketed list, into the history list, and
// SUM, PRODUCT, QUOTIENT and REMAINDER of two numbers, in a message box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_call.h"

namespace plovix {

// The expression that "(SUM" or "(PRODUCT" evaluates: the input without its closing ")", every
// blank made the operator with the blanks after it dropped ("1  2 3 " -> "1+2+3"). nullopt when
// the input does not end in ")".
std::optional<std::string> bracketedListExpression(std::string_view input, char op);

void sumList(CommandCall& call);     // (SUM
void productList(CommandCall& call); // (PRODUCT
void twoNumbers(CommandCall& call);  // SUM, PRODUCT, QUOTIENT, REMAINDER

} // namespace plovix
