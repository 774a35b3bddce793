// The arithmetic and relational evaluator over expression text.
#include "evaluator.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "char_set.h"
#include "failure.h"
#include "number_text.h"
#include "tokens.h"

namespace plovix {

namespace {

struct Reduction {
    const char* op;
    bool (*reducer)(TokenList&);
};

// "%" over "/" over "*"; "+" and "-" last, in AddandSub.
constexpr Reduction kPrecedence[] = {{"%", Remainder}, {"/", Divider}, {"*", Multiplier}};

bool compare(std::string_view op, double a, double b) {
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    if (op == "=") return a == b;
    if (op == "!" || op == "!=") return a != b;
    return false; // "=="
}

// The operators that a plain sum does not hold.
constexpr CharSet kNotInSums("%/*\r");

// The most operands that the shortcut below takes: far fewer than the 99 tokens a list holds.
constexpr int kMostShortcutOperands = 40;

// The token list's value for a text whose tokens are operands joined by single "+" and "-" signs:
// no "%", "/", "*" or carriage return and no two signs in a row. Such a list has nothing to reduce,
// and AddandSub adds each operand (each sign slot counting 0) or, after a "-", subtracts it; an
// operand of one blank is a gap that counts 0 where it stands or, removed, where it went. Any
// other text gives nothing and takes the token path.
std::optional<double> sumOfOperands(std::string_view Exp) {
    if (std::any_of(Exp.begin(), Exp.end(), [](char c) { return kNotInSums.contains(c); }))
        return std::nullopt;
    const auto isSign = [&](std::size_t k) { return Exp[k] == '+' || Exp[k] == '-'; };
    double sum = 0;
    bool subtract = false;
    int operands = 0;
    std::size_t start = 0; // the first character always belongs to the first operand
    for (std::size_t k = 1; k <= Exp.size(); ++k) {
        const bool end = k == Exp.size();
        if (!end && !isSign(k)) continue;
        if (!end && isSign(k - 1)) return std::nullopt; // two signs in a row
        const std::string_view operand = Exp.substr(start, k - start);
        if (operand.empty()) break; // after a sign at the end: that sign's slot ends the list
        if (++operands > kMostShortcutOperands) return std::nullopt;
        if (subtract)
            sum -= numericPrefix(operand);
        else
            sum += numericPrefix(operand);
        if (end) break;
        sum += 0.0; // the sign's own slot
        subtract = Exp[k] == '-';
        start = k + 1;
    }
    return checkedValue(sum);
}

} // namespace

double Evaluator(const std::string& Exp) {
    const auto first = Exp.find_first_not_of(' ');
    if (first != std::string::npos && (Exp[first] == '/' || Exp[first] == '*')) return 0;
    if (const auto sum = sumOfOperands(Exp)) return *sum;
    return tokenEvaluator(Exp);
}

double tokenEvaluator(const std::string& Exp) {
    const auto first = Exp.find_first_not_of(' ');
    if (first != std::string::npos && (Exp[first] == '/' || Exp[first] == '*')) return 0;

    TokenList Ar;
    cutTokens(Exp, Ar);
    SpaceRemover(Ar);
    UnaryMinusProcessor(Ar);
    for (const auto& step : kPrecedence) {
        while (OperatorCounter(Ar, step.op) > 0) {
            // An operator alone in slot 1 has no left operand and is never reduced: such a
            // text has no value, and counts 0 like the texts that begin with "/" or "*".
            if (!step.reducer(Ar)) return 0;
        }
    }
    return AddandSub(Ar);
}

void BracketRemover(std::string& Expr) {
    while (Brackets(Expr) > 0) {
        const auto close = Expr.find(')');
        if (close == std::string::npos) throw Failure("\"(\" without \")\"");
        const auto open = Expr.rfind('(', close);
        if (open == std::string::npos) throw Failure("\")\" without \"(\"");
        // The digits form keeps an exponent's sign from being cut as an operator.
        const std::string value = digitsForm(Evaluator(Expr.substr(open + 1, close - open - 1)));
        Expr = trimmed(std::string_view(Expr).substr(0, open)) + value +
               trimmed(std::string_view(Expr).substr(close + 1));
    }
}

int Brackets(const std::string& Expr) {
    return toWhole16(static_cast<double>(std::count(Expr.begin(), Expr.end(), '(')));
}

double ArithmeticEvaluator(std::string& Exp) {
    BracketRemover(Exp);
    return Evaluator(Exp);
}

bool RelationEvaluator(std::string& Exp) {
    const std::string_view beforeReturn = std::string_view(Exp).substr(0, Exp.find('\r'));
    const auto p = beforeReturn.find_first_of("<>=!");
    if (p == std::string_view::npos) return ArithmeticEvaluator(Exp) != 0;

    const std::size_t opLength = p + 1 < Exp.size() && Exp[p + 1] == '=' ? 2 : 1;
    std::string left = Exp.substr(0, p);
    std::string right = Exp.substr(p + opLength);
    const double a = ArithmeticEvaluator(left);
    const double b = ArithmeticEvaluator(right);
    return compare(std::string_view(Exp).substr(p, opLength), a, b);
}

double ExpressionEvaluator(const std::string& Expression) {
    return numericPrefix(Expression);
}

} // namespace plovix
