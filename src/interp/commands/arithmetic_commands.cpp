// The arithmetic commands: a bracketed list rewritten into one sum or product and evaluated into
// the history list, and the four two-number operations shown in a message box.
#include "commands/arithmetic_commands.h"

#include <cmath>

#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

void bracketedList(CommandCall& call, char op) {
    auto expression = bracketedListExpression(call.Arguments, op);
    if (!expression) return;
    const double value = evaluateInput(call.wb, *expression);
    call.wb.List4->addItem("? Result: " + paddedForm(value));
}

} // namespace

std::optional<std::string> bracketedListExpression(std::string_view input, char op) {
    if (!input.ends_with(')')) return std::nullopt;
    std::string text(input.substr(0, input.size() - 1));
    // The length is taken once: positions beyond the shrinking text hold no blank.
    const std::size_t n = text.size();
    for (std::size_t p = 0; p < n && p < text.size(); ++p)
        if (text[p] == ' ') text = text.substr(0, p) + op + trimmed(std::string_view(text).substr(p + 1));
    return text;
}

void sumList(CommandCall& call) {
    bracketedList(call, '+');
}

void productList(CommandCall& call) {
    bracketedList(call, '*');
}

void twoNumbers(CommandCall& call) {
    const double a = evaluateWord(call, 1);
    std::int16_t b = 0;
    // A second input beyond 16 bits counts as 0.
    const double second = evaluateWord(call, 2);
    skipping([&] { b = toWhole16(second); });

    std::string shown;
    skipping([&] {
        const std::string& word = call.FirstWord;
        if (word == "SUM")
            shown = plainForm(checkedValue(a + b));
        else if (word == "PRODUCT")
            shown = plainForm(checkedValue(a * b));
        else if (word == "QUOTIENT")
            shown = plainForm(std::floor(checkedQuotient(a, b)));
        else
            shown = plainForm(remainderOf(toWhole32(a), b));
    });
    // A failing operation (a divisor of 0, a dividend beyond 32 bits) shows an empty box.
    showMessage(call.wb, shown);
}

} // namespace plovix
