// The arithmetic and relational evaluator: expression text to a number or a truth value.
#pragma once

#include <string>

namespace plovix {

// Evaluator(BracketRemover(Exp)); Exp receives the bracket-free text.
double ArithmeticEvaluator(std::string& Exp);
// A condition; true when its relation holds (or, without relational characters, when its value
// is not 0, in which case Exp is rewritten as by ArithmeticEvaluator).
bool RelationEvaluator(std::string& Exp);
// Evaluates a text without brackets.
double Evaluator(const std::string& Exp);
// The same by cutting the text into the token list and reducing it, always: Evaluator takes a
// shortcut for plain sums and differences, and the two agree on every text.
double tokenEvaluator(const std::string& Exp);
// Replaces every bracket by its value (in digits, never an exponent form), innermost first. Its
// caller takes the result as its own text, so the result is made in Expr.
void BracketRemover(std::string& Expr);
// The number of "(" in Expr.
int Brackets(const std::string& Expr);
// The numeric prefix of Expression and nothing else.
double ExpressionEvaluator(const std::string& Expression);

} // namespace plovix
