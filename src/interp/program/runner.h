// The procedure runner `Run1`: one loop that runs a procedure and every procedure it calls, line
// by line, under the control string.
#pragma once

#include <string>

#include "interpreter.h"

namespace plovix {

// Runs the procedure named Procedure until its END (or until "Misplaced Else", an undeclared
// label, a stop request, or a failing line that would only repeat itself). Primitive lines go
// to the dispatcher as the stored line itself; `Label19` shows the control string at the end.
void Run1(Interpreter& ip, const std::string& Procedure);

// Ends a run that was asked to stop or cannot go on: `Label19` shows where it stood, the
// procedures still active lose their inputs, and the next typed line starts from ".".
void abandonRun(Interpreter& ip);

} // namespace plovix
