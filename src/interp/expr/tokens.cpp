// The token list steps of the evaluator: cutting, gap removal, unary minus and the reducers.
#include "tokens.h"

#include <cmath>

#include "number_text.h"

namespace plovix {

namespace {

// A slot holding one blank is a gap: the reducers write it over the operands they consumed, and
// SpaceRemover deletes it.
const std::string kGap = " ";

bool isEnd(const std::string& slot) {
    return slot.empty() || slot == "\r";
}

bool isCutOperator(char c) {
    // The carriage return is cut like an operator, so it ends up in a slot of its own, where isEnd
    // treats it as the end of the list.
    return c == '%' || c == '-' || c == '+' || c == '*' || c == '/' || c == '\r';
}

bool takesUnaryMinus(const std::string& slot) {
    return slot == "%" || slot == "*" || slot == "/";
}

using Operation = double (*)(double, double);

// Both operands are floored and converted to 32-bit whole numbers first, so "%" works on whole
// numbers only.
double remainderValue(double a, double b) {
    return remainderOf(toWhole32(std::floor(a)), toWhole32(std::floor(b)));
}

double quotientValue(double a, double b) {
    return checkedQuotient(a, b);
}

double productValue(double a, double b) {
    return checkedValue(a * b);
}

// Reduces the leftmost op from slot 2 on: its operands become gaps, it becomes the padded result.
bool reduce(TokenList& Ar, std::string_view op, Operation operation) {
    bool changed = false;
    // The walk starts at slot 2 so that the operator always has a left operand; it also removes
    // gaps as it goes, and that alone makes the result true.
    for (int k = 2; !isEnd(Ar[k]); ++k) {
        if (Ar[k] == op) {
            const double r = operation(numericPrefix(Ar[k - 1]), numericPrefix(Ar[k + 1]));
            Ar[k - 1] = kGap;
            Ar[k] = paddedForm(r);
            Ar[k + 1] = kGap;
            SpaceRemover(Ar);
            return true;
        }
        changed = SpaceRemover(Ar) || changed;
    }
    return SpaceRemover(Ar) || changed;
}

} // namespace

void cutTokens(std::string_view Exp, TokenList& Ar) {
    int n = 1;
    for (std::size_t k = 0; k < Exp.size(); ++k) {
        const char c = Exp[k];
        // The character at position 0 never starts a slot, so a leading "-" stays part of the
        // first operand; for example, "3*-2" is cut into "3", "*", "-", "2".
        if (k > 0 && isCutOperator(c)) {
            if (!isCutOperator(Exp[k - 1])) ++n;
            Ar[n].assign(1, c);
            ++n;
        } else {
            Ar[n] += c;
        }
    }
}

bool SpaceRemover(TokenList& Ar) {
    bool removed = false;
    for (int i = 1; !isEnd(Ar[i]); ++i) {
        if (Ar[i] != kGap) continue;
        removed = true;
        // Every later slot moves down one; the end marker is copied, so it also stays in place.
        for (int j = i;; ++j) {
            if (isEnd(Ar[j + 1])) {
                Ar[j] = Ar[j + 1];
                break;
            }
            Ar[j] = std::move(Ar[j + 1]);
        }
    }
    return removed;
}

void UnaryMinusProcessor(TokenList& Ar) {
    for (int i = 2; !isEnd(Ar[i]); ++i) {
        // Continuing "3", "*", "-", "2": the "-" in slot 3 follows "*", so slot 3 becomes "-2",
        // slot 4 becomes a gap, and the list becomes "3", "*", "-2".
        if (Ar[i] == "-" && takesUnaryMinus(Ar[i - 1])) {
            Ar[i] += Ar[i + 1];
            Ar[i + 1] = kGap;
        }
        SpaceRemover(Ar);
    }
}

bool Remainder(TokenList& Ar) {
    return reduce(Ar, "%", remainderValue);
}

bool Divider(TokenList& Ar) {
    return reduce(Ar, "/", quotientValue);
}

bool Multiplier(TokenList& Ar) {
    return reduce(Ar, "*", productValue);
}

int OperatorCounter(const TokenList& Arr, std::string_view Op) {
    int count = 0;
    for (int i = 1; !isEnd(Arr[i]); ++i)
        if (Arr[i] == Op) ++count;
    return count;
}

double AddandSub(TokenList& Ar) {
    double sum = 0;
    for (int k = 1; !isEnd(Ar[k]); ++k) {
        const double value = numericPrefix(Ar[k]);
        // A value is subtracted only when the slot before it is exactly "-"; a minus that was
        // joined to its operand is read as part of the number.
        if (k > 1 && Ar[k - 1] == "-")
            sum -= value;
        else
            sum += value;
    }
    SpaceRemover(Ar);
    return checkedValue(sum);
}

} // namespace plovix
