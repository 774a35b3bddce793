// The arithmetic and relational evaluator over expression text.
#include "evaluator.h"

#include <algorithm>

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

} // namespace

double Evaluator(const std::string& Exp) {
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

std::string BracketRemover(std::string& Expr) {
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
    return Expr;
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
