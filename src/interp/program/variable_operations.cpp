// The variable-store operations that read program lines: globals from the MAKE lines before the
// first procedure, a running MAKE, and the binding of a call's inputs.
#include "variable_operations.h"

#include <algorithm>
#include <utility>

#include "classifier.h"
#include "expr/checked_table.h"
#include "expr/evaluator.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/substitution.h"
#include "expr/variable_store.h"
#include "program_store.h"

namespace plovix {

namespace {

// The words of a line, every blank separating, up to a CR; at most 50.
using Words = CheckedTable<std::string, 1, 50>;

Words cutWords(std::string_view text) {
    Words words;
    int n = 1;
    for (const char c : text) {
        if (c == '\r') break;
        if (c == ' ')
            words[++n].clear();
        else
            words[n] += c;
    }
    return words;
}

// The n-th word of a trimmed line, every blank separating; "" past the last word.
std::string_view nthWord(std::string_view line, int n) {
    for (; n > 1; --n) {
        const auto blank = line.find(' ');
        if (blank == std::string_view::npos) return {};
        line.remove_prefix(blank + 1);
    }
    return line.substr(0, line.find(' '));
}

// The name of the procedure that holds the line: the nearest TO line at or above it.
std::string enclosingProcedure(const Interpreter& ip, int line) {
    for (int i = line;; --i) {
        const std::string& text = ip.FileDataArray[i]; // line 0 fails: no TO line above
        if (isToLine(text)) return std::string(Firstpart(trimmed(std::string_view(text).substr(3))));
    }
}

} // namespace

void CreateGlobalVariable(Interpreter& ip) {
    for (int i = ProgramTable::first;; ++i) {
        const StatementKind kind = WhatIsThis(ip, ip.FileDataArray[i]);
        if (kind == StatementKind::To) return;
        if (kind != StatementKind::Make) continue;

        const std::string line = trimmed(ip.FileDataArray[i]);
        const auto lastBlank = line.rfind(' ');
        // The name runs from after "MAKE " to the last blank: "MAKE X" has no room for it, and a
        // line "MAKE " (a runner's GiveWord writes it so) is trimmed to one without any blank.
        if (lastBlank == std::string::npos || lastBlank < 5) throw Failure("MAKE line without a value");
        std::string valueText = line.substr(lastBlank + 1);
        const double value = ExpressionEvaluator(paddedForm(ArithmeticEvaluator(valueText)));
        ip.VariableArray[i] = line.substr(5, lastBlank - 5) + "=" + plainForm(value);
    }
}

void VariableUpdate(Interpreter& ip, int CmdLine) {
    // The name and the value are the second and third words; whatever follows is ignored.
    // A view of the stored line: nothing below writes the program store.
    const std::string_view line = trimmedView(ip.FileDataArray[CmdLine]);
    std::string name(nthWord(line, 2));
    if (name.starts_with('"')) name[0] = ':';
    std::string valueText(nthWord(line, 3));
    // The input's entry is spliced into expressions as text, so its value is kept in digits: in
    // exponent form (5.1E-05) the evaluator would cut it at the exponent's sign.
    const std::string value = valueText.empty() ? "0" : digitsForm(inputChain(ip, valueText));

    const std::string key = enclosingProcedure(ip, CmdLine) + "." + name + "=";
    const int used = usedSlots(ip.VariableArray);
    for (int slot = VariableTable::first; slot <= used; ++slot) {
        std::string& entry = ip.VariableArray[slot];
        if (entryMatchesKey(entry, key)) {
            entry = key + value;
            break;
        }
    }

    // The global: the first that exists before a hole or the end, else that hole or the end.
    for (int slot = VariableTable::first;; ++slot) {
        std::string& entry = ip.VariableArray[slot]; // past 500: the store is full
        if (isFreeSlot(entry) || isGlobalEntryFor(entry, name)) {
            entry = name + "=" + plainForm(numericPrefix(value));
            break;
        }
    }

    refillVariablesList(ip);
    SpaceRemoverFromVariableArray(ip);
}

void CreateLocalVariable(Interpreter& ip, const std::string& CmdLn) {
    Words call = cutWords(CmdLn);
    const std::string toLine = trimmed(ip.FileDataArray[WhereProcedure(ip, trimmed(call[1]))]);
    const Words inputs = cutWords(std::string_view(toLine).substr(std::min<std::size_t>(2, toLine.size())));

    int slot = VariableTable::first - 1;
    // Every blank starts a new word, so a missing word is an empty one.
    for (int j = 2; !call[j].empty() && !inputs[j + 1].empty(); ++j) {
        std::string argument = std::move(call[j]);
        VarValReplacer(ip, argument);
        GlobalVariableReplacer(ip, argument);
        // The next free slot: a binding never lands on a live entry.
        do
            ++slot;
        while (!isFreeSlot(ip.VariableArray[slot]));
        ip.VariableArray[slot] = call[1] + "." + inputs[j + 1] + "=" + argument;
    }
    refillVariablesList(ip);
}

} // namespace plovix
