// The variable-store operations that read program lines: globals from the MAKE lines before the
// first procedure, a running MAKE, and the binding of a call's inputs.
#pragma once

#include <string>

#include "interpreter.h"

namespace plovix {

// `CreateGlobalVariable`: each MAKE line before the first TO line writes NAME=value into the
// slot numbered like the line, the name kept as written (quote included) and the value evaluated
// without substitution. Fails when the store holds no TO line.
void CreateGlobalVariable(Interpreter& ip);

// `VariableUpdate`: runs the MAKE line CmdLine inside its procedure: changes the procedure's input
// of that name, if any, and always creates or changes the global (a leading double quote becomes
// a colon); refills the Variables list, then removes the holes.
void VariableUpdate(Interpreter& ip, int CmdLine);

// `CreateLocalVariable`: binds the inputs of the call line CmdLn as PROC.:INPUT=text entries,
// each substituted in the caller's context, in free slots (a live entry is never overwritten).
void CreateLocalVariable(Interpreter& ip, const std::string& CmdLn);

} // namespace plovix
