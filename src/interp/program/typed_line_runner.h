// The typed-line runner: a console line runs as a temporary procedure "TO #TEMP$n" at the end of
// the program store, which is removed again afterwards.
#pragma once

#include <string>

#include "interpreter.h"

namespace plovix {

// `ComplexExecutor`: stores the line's commands as a temporary procedure, rewrites REPEAT
// lines, runs it, removes it and any leftover, re-creates the globals and refreshes `List1` and
// `List3`. ComplexData is trimmed and consumed. Failures pass to the caller; one that comes before
// the run takes the line's own temporary procedure away first, so later lines can still run.
void ComplexExecutor(Interpreter& ip, std::string& ComplexData);

// Whether any program line contains "TO #" (a temporary procedure left in the store).
bool IsTempProcedurePresent(const Interpreter& ip);
// Removes every leftover temporary procedure.
void RefreshFileDataArray(Interpreter& ip);
// Removes the first leftover: from its TO line through the next "END" line (or the end of the
// program), the other lines joined again through a buffer of 100 lines.
void TempFileDataArray(Interpreter& ip);

} // namespace plovix
