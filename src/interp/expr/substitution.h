// Variable substitution and the input chain: names in an input text replaced by values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime.h"

namespace plovix {

// The procedure that runs: the text of the control string between its last "." and its last "-";
// none when no "-" follows the last "." (while nothing runs).
std::optional<std::string_view> currentProcedure(std::string_view ControlString);

// The three substitution steps. Every caller assigns a step's result back to the text it passes,
// so each step leaves its result in that text.
// Every delimited XCOR and YCOR becomes the turtle's user position (padded form, its digits
// written out beyond 1E15). Passes failures.
void ReplaceXcorAndYcor(Runtime& rt, std::string& Strn);
// The current procedure's inputs applied, first occurrence each; the result trimmed. Skips its
// own failures.
void VarValReplacer(Runtime& rt, std::string& Exp);
// Every remaining name becomes its global's value (2 decimals, in digits) or vanishes. Skips its
// own failures.
void GlobalVariableReplacer(Runtime& rt, std::string& Exp);

// The first name in Exp, where it stands in Exp (empty when there is none); Exp is trimmed in
// the caller's variable first.
std::string_view VariableFinder(std::string& Exp);
// True when Exp holds a name character or a blank.
bool VariablePresent(const std::string& Exp);

// The input chain of a numeric command input: the three substitutions, each replacing T,
// then ArithmeticEvaluator. T holds the substituted, bracket-free text afterwards.
double inputChain(Runtime& rt, std::string& T);

} // namespace plovix
