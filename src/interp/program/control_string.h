// The runner's call path `ControlString`: "." then one segment NAME-LINE per active procedure,
// outermost first, joined by ".".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter.h"

namespace plovix {

// The control string up to and including its last "-" ("" when it has none), a view into Strn.
std::string_view FirstPartExtractor(std::string_view Strn);
// The number after the last "-" (all of Strn when it has none), as a 16-bit whole number.
std::int16_t EndValExtractor(std::string_view Strn);
// Without its last segment: the text before the last ".", or "." with fewer than two ".". The
// text before the last "." is a view into CtrlStr.
std::string_view CurrentProcedureRemover(std::string_view CtrlStr);
// The procedure name of a call line: the text before its first blank, trimmed.
std::string GetProcNameFromProcedureCall(std::string_view ProcCall);
// Drops a last segment that repeats the one before it (a recursive call that reached its own
// calling line again). The runner takes the result as its control string, so it is made in CtrlStr.
void RecursionChecker(std::string& CtrlStr);
// The innermost procedure: the text between the last "." and the last "-", trimmed; "" when
// nothing runs.
std::string CurrentProcedureName(const Interpreter& ip);
// The last program line that is exactly "LABEL " and the label, or 0.
int LabelPos(const Interpreter& ip, std::string_view LabelName);

// The names of every procedure the control string holds, outermost first.
std::vector<std::string> activeProcedures(std::string_view CtrlStr);

} // namespace plovix
