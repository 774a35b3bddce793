// IF, ELSE and ENDIF: where the run goes on after an IF line or an ELSE line.
#pragma once

#include <optional>

#include "interpreter.h"

namespace plovix {

// `Ifprocessor`: the line to run after the IF line No: No + 1 when its condition holds; else the
// line after its ELSE, or its ENDIF line, or 0 when it has neither before the next END.
int Ifprocessor(Interpreter& ip, int No);

// The line after the ENDIF that closes the ELSE line at No (IF and ENDIF lines counted from the
// ELSE line on, across END lines); none when the program ends first ("Misplaced Else").
std::optional<int> lineAfterElse(const Interpreter& ip, int No);

} // namespace plovix
